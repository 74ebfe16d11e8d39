<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>Foto di un aereo a reazione sul piazzale</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>Scala di partenza</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>Scala di arrivo</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>Valore di partenza : Unità</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> Risultato : Unità</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>Valore di partenza</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>Unità di partenza</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unità del risultato</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>Scala di partenza non valida</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>Scala di arrivo non valida</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>Valore di partenza non valido</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>Valore di arrivo non valido</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>Zero non è un valore di partenza valido</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>Zero non è un valore di arrivo valido</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Valore fuori intervallo</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>Guida di Tavrel</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>Modo 1: Convertire una misura da una scala a un&apos;altra</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) Scegliere dall&apos;elenco la scala della misura nota. Se non c&apos;è, digitarla nel formato «n/n», dove «n» è un numero.</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) Digitare il valore della misura nota, con il punto decimale (2.5); in piedi e pollici nel formato «piedi/pollici» (5/6).</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) Scegliere dall&apos;elenco l&apos;unità del valore noto.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) Scegliere allo stesso modo unità e scala della misura cercata e fare clic su «Calcola». La misura convertita appare in «Risultato».</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>NOTA: con la stessa scala da entrambi i lati e unità diverse, Tavrel converte da un&apos;unità all&apos;altra.</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>Modo B: Trovare una scala ignota da due misure note</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) Inserire la prima scala, il valore e l&apos;unità come sopra.</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) Inserire la seconda misura e la sua unità in «Risultato».</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) Scegliere «?» nell&apos;elenco delle scale a destra: è la sua ultima voce.</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Fare clic su «Calcola»: la scala cercata appare in «Scala di arrivo» come «1/n» o «n/1». Se «n» supera 100 viene arrotondato, altrimenti mostra due decimali.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) Scegliere allo stesso modo unità e scala della misura cercata e toccare «Calcola». La misura convertita appare in «Risultato».</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) Scegliere «?» nel secondo elenco delle scale, sotto «Scala di arrivo»: è la sua ultima voce.</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Toccare «Calcola»: la scala cercata appare in «Scala di arrivo» come «1/n» o «n/1». Se «n» supera 100 viene arrotondato, altrimenti mostra due decimali.</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>Convertitore di scale</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>Convertire una misura da una scala di modellismo a un&apos;altra, o trovare la scala di un modello</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>scala;modello;modellismo;kit;disegno;progetto;rapporto;convertitore;millimetro;pollice;piede;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>Convertire misure tra scale di modellismo e trovare la scala di un modello</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>Tavrel è per i modellisti e per chiunque lavori su disegni in scala. Prendete una misura da un pezzo di kit in 1/48, da un disegno o con un righello, e Tavrel vi dice quanto vale in 1/24, in millimetri, centimetri, metri, pollici, o piedi e pollici. Misurate lo stesso particolare su un modello di scala ignota, e vi dice la scala.</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>Le scale più comuni come 1/72, 1/48 e 1/24 sono negli elenchi, e qualsiasi altra, come 1/35, si può digitare. Piedi e pollici si scrivono come nei disegni, 5/6 per cinque piedi e sei pollici. Con la stessa scala da entrambi i lati è un semplice convertitore di unità.</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
</TS>
