<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>Zdjęcie odrzutowca na płycie lotniska</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>Skala wyjściowa</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>Skala docelowa</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>Wartość wyjściowa : Jedn.</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> Wynik : Jednostka</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>Wartość wyjściowa</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>Jednostka wartości wyjściowej</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Jednostka wyniku</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>Nieprawidłowa skala wyjściowa</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>Nieprawidłowa skala docelowa</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>Nieprawidłowa wartość wyjściowa</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>Nieprawidłowa wartość docelowa</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>Zero nie jest prawidłową wartością wyjściową</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>Zero nie jest prawidłową wartością docelową</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Wartość poza zakresem</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>Pomoc programu Tavrel</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>Tryb 1: Przeliczanie wymiaru na inną skalę</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) Wybierz z listy skalę znanego wymiaru. Jeśli jej tam nie ma, wpisz ją w formacie „n/n”, gdzie „n” jest liczbą.</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) Wpisz wartość znanego wymiaru, z kropką dziesiętną (2.5); stopy i cale w formacie „stopy/cale” (5/6).</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) Wybierz z listy jednostkę znanej wartości.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) Tak samo wybierz jednostkę i skalę szukanego wymiaru i kliknij „Oblicz”. Przeliczony wymiar pojawi się w polu „Wynik”.</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>UWAGA: przy tej samej skali po obu stronach i różnych jednostkach Tavrel przelicza jednostki.</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>Tryb B: Nieznana skala z dwóch znanych wymiarów</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) Wpisz pierwszą znaną skalę, wartość i jednostkę jak wyżej.</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) Wpisz drugi znany wymiar i jego jednostkę w polu „Wynik”.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) Wybierz „?” z listy skal po prawej: to ostatnia pozycja listy.</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Kliknij „Oblicz”: szukana skala pojawi się w polu „Skala docelowa” jako „1/n” lub „n/1”. Powyżej 100 „n” jest zaokrąglane, poniżej ma dwa miejsca po kropce.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) Tak samo wybierz jednostkę i skalę szukanego wymiaru i dotknij „Oblicz”. Przeliczony wymiar pojawi się w polu „Wynik”.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) Wybierz „?” z listy pod napisem „Skala docelowa”, drugiej listy skal: to ostatnia pozycja listy.</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Dotknij „Oblicz”: szukana skala pojawi się w polu „Skala docelowa” jako „1/n” lub „n/1”. Powyżej 100 „n” jest zaokrąglane, poniżej ma dwa miejsca po kropce.</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>Przelicznik skal</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>Przeliczanie wymiaru z jednej skali modelarskiej na inną lub wyznaczanie skali modelu</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>skala;model;modelarstwo;zestaw;rysunek;plan;proporcja;przelicznik;milimetr;cal;stopa;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>Przeliczanie wymiarów między skalami modelarskimi i wyznaczanie skali modelu</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>Tavrel jest dla modelarzy i wszystkich, którzy pracują z rysunkami w skali. Zmierz wymiar części zestawu w skali 1/48, rysunku lub linijką, a Tavrel powie, ile to jest w skali 1/24, w milimetrach, centymetrach, metrach, calach albo stopach i calach. Zmierz ten sam szczegół na modelu o nieznanej skali, a Tavrel poda skalę.</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>Popularne skale, takie jak 1/72, 1/48 i 1/24, są na listach, a każdą inną, np. 1/35, można wpisać. Stopy i cale zapisuje się jak na planach, 5/6 to pięć stóp i sześć cali. Przy tej samej skali po obu stronach jest to zwykły przelicznik jednostek.</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
</TS>
