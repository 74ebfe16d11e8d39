<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>Foto van een straalvliegtuig op het platform</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>Bronschaal</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>Doelschaal</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>Bronwaarde : Eenheid</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> Resultaat : Eenh.</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>Bronwaarde</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>Eenheid van de bronwaarde</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Eenheid van het resultaat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>Ongeldige bronschaal</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>Ongeldige doelschaal</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>Ongeldige bronwaarde</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>Ongeldige doelwaarde</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>Nul is geen geldige bronwaarde</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>Nul is geen geldige doelwaarde</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Waarde buiten bereik</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>Tavrel-help</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>Modus 1: Een maat naar een andere schaal omrekenen</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) Kies de schaal van de bekende maat uit de lijst. Staat ze er niet in, typ ze dan in de vorm „n/n”, waarbij „n” een getal is.</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) Typ de waarde van de bekende maat, met een punt als decimaalteken (2.5); voet en duim in de vorm „voet/duim” (5/6).</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) Kies de eenheid van de bekende waarde uit de lijst.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) Kies op dezelfde manier eenheid en schaal van de gezochte maat en klik op „Berekenen”. De omgerekende maat verschijnt bij „Resultaat”.</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>OPMERKING: met dezelfde schaal aan beide kanten en verschillende eenheden rekent Tavrel eenheden om.</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>Modus B: Een onbekende schaal uit twee bekende maten bepalen</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) Typ de eerste bekende schaal, waarde en eenheid zoals hierboven.</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) Typ de tweede bekende maat en de eenheid ervan bij „Resultaat”.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) Kies „?” in de schaallijst rechts: het is het laatste item van de lijst.</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Klik op „Berekenen”: de gezochte schaal verschijnt bij „Doelschaal” als „1/n” of „n/1”. Boven 100 wordt „n” afgerond, anders getoond met twee decimalen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) Kies op dezelfde manier eenheid en schaal van de gezochte maat en tik op „Berekenen”. De omgerekende maat verschijnt bij „Resultaat”.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) Kies „?” in de lijst onder „Doelschaal”, de tweede schaallijst: het is het laatste item van de lijst.</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Tik op „Berekenen”: de gezochte schaal verschijnt bij „Doelschaal” als „1/n” of „n/1”. Boven 100 wordt „n” afgerond, anders getoond met twee decimalen.</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>Schaalomrekenaar</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>Een maat van de ene modelschaal naar de andere omrekenen, of de schaal van een model bepalen</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>schaal;model;modelbouw;bouwdoos;tekening;bouwtekening;verhouding;omrekenaar;millimeter;duim;voet;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>Maten tussen modelschalen omrekenen en de schaal van een model bepalen</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>Tavrel is voor modelbouwers en iedereen die met schaaltekeningen werkt. Neem een maat van een bouwdoosdeel in 1/48, een tekening of een liniaal, en Tavrel zegt wat dat is in 1/24, in millimeters, centimeters, meters, duimen, of voet en duim. Meet hetzelfde detail op een model van onbekende schaal, en Tavrel geeft de schaal.</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>Gangbare schalen zoals 1/72, 1/48 en 1/24 staan in de lijsten, en elke andere, zoals 1/35, kan worden ingetypt. Voet en duim worden geschreven zoals op tekeningen, 5/6 voor vijf voet zes duim. Met dezelfde schaal aan beide kanten is het een gewone eenhedenomrekenaar.</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
</TS>
