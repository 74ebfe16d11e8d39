# Every file an installation of Tavrel holds, relative to its prefix; the
# build's developer tools and tests are not among them.
set(TAVREL_INSTALLED_FILES
    bin/tavrel
    share/applications/io.github.tavrel.Tavrel.desktop
    share/doc/tavrel/LICENSE
    share/doc/tavrel/LICENSE-LiberationSans.txt
    share/doc/tavrel/LICENSE-NotoSansArabicUI.txt
    share/doc/tavrel/LICENSE-NotoSansCJK.txt
    share/doc/tavrel/changelog.gz
    share/doc/tavrel/copyright
    share/icons/hicolor/128x128/apps/io.github.tavrel.Tavrel.png
    share/icons/hicolor/16x16/apps/io.github.tavrel.Tavrel.png
    share/icons/hicolor/256x256/apps/io.github.tavrel.Tavrel.png
    share/icons/hicolor/32x32/apps/io.github.tavrel.Tavrel.png
    share/icons/hicolor/48x48/apps/io.github.tavrel.Tavrel.png
    share/icons/hicolor/64x64/apps/io.github.tavrel.Tavrel.png
    share/icons/hicolor/scalable/apps/io.github.tavrel.Tavrel.svg
    share/man/man1/tavrel.1.gz
    share/metainfo/io.github.tavrel.Tavrel.metainfo.xml
)
