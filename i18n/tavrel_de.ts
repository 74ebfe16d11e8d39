<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>Foto eines Düsenflugzeugs auf dem Vorfeld</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>Ausgangsmaßstab</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>Zielmaßstab</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>Ausgangswert : Einheit</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> Ergebnis : Einheit</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>Ausgangswert</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>Einheit des Ausgangswerts</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Einheit des Ergebnisses</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>Ungültiger Ausgangsmaßstab</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>Ungültiger Zielmaßstab</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>Ungültiger Ausgangswert</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>Ungültiger Zielwert</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>Null ist als Ausgangswert ungültig</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>Null ist als Zielwert ungültig</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Wert außerhalb des Bereichs</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>Tavrel-Hilfe</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>Modus 1: Ein Maß in einen anderen Maßstab umrechnen</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) Den Maßstab des bekannten Maßes aus der Liste wählen. Fehlt er dort, kann er im Format „n/n“ eingetippt werden, wobei „n“ eine Zahl ist.</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) Den Wert des bekannten Maßes eingeben, mit Punkt als Dezimaltrennzeichen (2.5); Fuß und Zoll als „Fuß/Zoll“ (5/6).</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) Die Einheit des bekannten Werts aus der Liste wählen.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) Einheit und Maßstab des gesuchten Maßes ebenso wählen und auf „Berechnen“ klicken. Das umgerechnete Maß erscheint im Feld „Ergebnis“.</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>HINWEIS: Mit gleichem Maßstab auf beiden Seiten und verschiedenen Einheiten rechnet Tavrel Einheiten um.</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>Modus B: Unbekannten Maßstab aus zwei Maßen ermitteln</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) Ersten bekannten Maßstab, Wert und Einheit wie oben eingeben.</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) Das zweite bekannte Maß mit Einheit im Feld „Ergebnis“ eingeben.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) In der rechten Maßstabsliste „?“ wählen, den letzten Eintrag der Liste.</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Auf „Berechnen“ klicken: Der gesuchte Maßstab erscheint als „1/n“ oder „n/1“ im Feld „Zielmaßstab“. Über 100 wird „n“ gerundet, sonst mit zwei Nachkommastellen gezeigt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) Einheit und Maßstab des gesuchten Maßes ebenso wählen und auf „Berechnen“ tippen. Das umgerechnete Maß erscheint im Feld „Ergebnis“.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) In der Liste unter „Zielmaßstab“, der zweiten Maßstabsliste, „?“ wählen, den letzten Eintrag der Liste.</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Auf „Berechnen“ tippen: Der gesuchte Maßstab erscheint als „1/n“ oder „n/1“ im Feld „Zielmaßstab“. Über 100 wird „n“ gerundet, sonst mit zwei Nachkommastellen gezeigt.</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>Maßstabsrechner</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>Ein Maß von einem Modellmaßstab in einen anderen umrechnen oder den Maßstab eines Modells ermitteln</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>Maßstab;Modell;Modellbau;Bausatz;Zeichnung;Plan;Verhältnis;Umrechner;Millimeter;Zoll;Fuß;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>Maße zwischen Modellmaßstäben umrechnen und den Maßstab eines Modells ermitteln</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>Tavrel ist für Modellbauer und alle, die nach maßstäblichen Zeichnungen arbeiten. Nehmen Sie ein Maß von einem Bausatzteil in 1/48, einer Zeichnung oder einem Lineal ab, und Tavrel sagt, was das in 1/24 ist, in Millimetern, Zentimetern, Metern, Zoll oder Fuß und Zoll. Messen Sie dasselbe Detail an einem Modell unbekannten Maßstabs, und Tavrel nennt den Maßstab.</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>Gängige Maßstäbe wie 1/72, 1/48 und 1/24 stehen in den Listen, jeder andere wie 1/35 lässt sich eintippen. Fuß und Zoll werden wie auf Plänen geschrieben, 5/6 für fünf Fuß sechs Zoll. Mit gleichem Maßstab auf beiden Seiten ist Tavrel ein einfacher Einheitenrechner.</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
</TS>
