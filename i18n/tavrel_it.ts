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
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
</TS>
