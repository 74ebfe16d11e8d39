<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>Sugárhajtású repülőgép fényképe az előtéren</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>Kiinduló méretarány</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>Célméretarány</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>Kiinduló érték : Egység</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> Eredmény : Egys.</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>Kiinduló érték</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>Kiinduló mértékegység</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Az eredmény mértékegysége</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Számítás</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>Érvénytelen kiinduló méretarány</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>Érvénytelen célméretarány</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>Érvénytelen kiinduló érték</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>Érvénytelen célérték</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>A nulla nem érvényes kiinduló érték</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>A nulla nem érvényes célérték</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Az érték a tartományon kívül esik</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>Tavrel súgó</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>1. mód: Méret átszámítása egyik méretarányból a másikba</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) Válassza ki a listából az ismert méret méretarányát. Ha nincs benne, írja be „n/n” alakban, ahol „n” egy szám.</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) Írja be az ismert méret értékét, tizedesvessző helyett ponttal (2.5); lábat és hüvelyket „láb/hüvelyk” alakban (5/6).</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) Válassza ki a listából az ismert érték mértékegységét.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) Ugyanígy válassza ki a keresett méret mértékegységét és méretarányát, majd kattintson a „Számítás” gombra. Az átszámított méret az „Eredmény” mezőben látható.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) Ugyanígy válassza ki a keresett méret mértékegységét és méretarányát, majd koppintson a „Számítás” gombra. Az átszámított méret az „Eredmény” mezőben látható.</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>MEGJEGYZÉS: azonos méretaránnyal mindkét oldalon és eltérő mértékegységekkel a Tavrel egyik mértékegységből a másikba vált át.</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>B mód: Ismeretlen méretarány meghatározása két ismert méretből</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) Adja meg az első ismert méretarányt, az értéket és a mértékegységet a fentiek szerint.</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) Adja meg a második ismert méretet és mértékegységét az „Eredmény” mezőben.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) Válassza a „?” elemet a jobb oldali méretarány-listában: ez a lista utolsó eleme.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) Válassza a „?” elemet a „Célméretarány” alatti, második méretarány-listában: ez a lista utolsó eleme.</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Kattintson a „Számítás” gombra: a keresett méretarány „1/n” vagy „n/1” alakban jelenik meg a „Célméretarány” mezőben. 100 fölött „n” kerekítve, alatta két tizedesjeggyel látható.</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Koppintson a „Számítás” gombra: a keresett méretarány „1/n” vagy „n/1” alakban jelenik meg a „Célméretarány” mezőben. 100 fölött „n” kerekítve, alatta két tizedesjeggyel látható.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>Méretarány-átváltó</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>Méret átszámítása egyik makett-méretarányból a másikba, vagy egy makett méretarányának meghatározása</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>méretarány;makett;modell;makettezés;modellezés;kit;rajz;tervrajz;arány;átváltó;milliméter;hüvelyk;láb;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>Méretek átszámítása makett-méretarányok között és egy makett méretarányának meghatározása</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>A Tavrel makettezőknek és mindenkinek szól, aki méretarányos rajzok alapján dolgozik. Vegyen le egy méretet egy 1/48-as kit alkatrészéről, egy rajzról vagy vonalzóval, és a Tavrel megmondja, mennyi ez 1/24-es méretarányban, milliméterben, centiméterben, méterben, hüvelykben vagy lábban és hüvelykben. Mérje meg ugyanazt a részletet egy ismeretlen méretarányú maketten, és a Tavrel megmondja a méretarányt.</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>A gyakori méretarányok, például az 1/72, 1/48 és 1/24, szerepelnek a listákban, bármely más (például az 1/35) pedig beírható. A lábat és a hüvelyket úgy kell írni, ahogy a tervrajzokon áll: az 5/6 öt láb hat hüvelyket jelent. Ha mindkét oldalon azonos a méretarány, a Tavrel egyszerű mértékegység-átváltóként működik.</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
</context>
</TS>
