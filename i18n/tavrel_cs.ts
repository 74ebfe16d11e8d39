<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>Fotografie proudového letadla na odbavovací ploše</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>Výchozí měřítko</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>Cílové měřítko</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>Výchozí hodnota : Jednotka</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> Výsledek : Jedn.</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>Výchozí hodnota</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>Jednotka výchozí hodnoty</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Jednotka výsledku</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Vypočítat</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>Neplatné výchozí měřítko</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>Neplatné cílové měřítko</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>Neplatná výchozí hodnota</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>Neplatná cílová hodnota</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>Nula není platná výchozí hodnota</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>Nula není platná cílová hodnota</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Hodnota mimo rozsah</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>Nápověda k programu Tavrel</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>Režim 1: Převod rozměru do jiného měřítka</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) Vyberte ze seznamu měřítko známého rozměru. Není-li v seznamu, zadejte ho ve tvaru „n/n“, kde „n“ je číslo.</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) Zadejte hodnotu známého rozměru, s desetinnou tečkou (2.5); stopy a palce ve tvaru „stopy/palce“ (5/6).</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) Vyberte ze seznamu jednotku známé hodnoty.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) Stejně vyberte jednotku a měřítko hledaného rozměru a klepněte na „Vypočítat“. Převedený rozměr se zobrazí v poli „Výsledek“.</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>POZNÁMKA: se stejným měřítkem na obou stranách a různými jednotkami Tavrel převádí jednotky.</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>Režim B: Neznámé měřítko ze dvou známých rozměrů</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) Zadejte první známé měřítko, hodnotu a jednotku jako výše.</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) Zadejte druhý známý rozměr a jeho jednotku do pole „Výsledek“.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) V seznamu měřítek vpravo vyberte „?“, poslední položku seznamu.</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Klepněte na „Vypočítat“: hledané měřítko se zobrazí v poli „Cílové měřítko“ jako „1/n“ nebo „n/1“. Nad 100 se „n“ zaokrouhlí, jinak má dvě desetinná místa.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) Stejně vyberte jednotku a měřítko hledaného rozměru a klepněte na „Vypočítat“. Převedený rozměr se zobrazí v poli „Výsledek“.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) V seznamu pod „Cílové měřítko“, druhém seznamu měřítek, vyberte „?“, poslední položku seznamu.</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Klepněte na „Vypočítat“: hledané měřítko se zobrazí v poli „Cílové měřítko“ jako „1/n“ nebo „n/1“. Nad 100 se „n“ zaokrouhlí, jinak má dvě desetinná místa.</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>Převodník měřítek</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>Převod rozměru z jednoho modelářského měřítka do jiného nebo určení měřítka modelu</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>měřítko;model;modelářství;stavebnice;výkres;plán;poměr;převodník;milimetr;palec;stopa;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>Převod rozměrů mezi modelářskými měřítky a určení měřítka modelu</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>Tavrel je pro modeláře a každého, kdo pracuje podle výkresů v měřítku. Odměřte rozměr z dílu stavebnice 1/48, z výkresu nebo pravítkem a Tavrel řekne, kolik to je v měřítku 1/24, v milimetrech, centimetrech, metrech, palcích nebo stopách a palcích. Změřte týž detail na modelu neznámého měřítka a Tavrel určí měřítko.</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>Běžná měřítka jako 1/72, 1/48 a 1/24 jsou v seznamech a jakékoli jiné, například 1/35, lze napsat. Stopy a palce se píší jako na plánech, 5/6 pro pět stop šest palců. Se stejným měřítkem na obou stranách je to prostý převodník jednotek.</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
</TS>
