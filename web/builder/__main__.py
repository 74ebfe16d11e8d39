from web.builder.assemble import main

main()
