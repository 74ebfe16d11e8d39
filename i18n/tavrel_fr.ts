<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>Photo d&apos;un avion à réaction sur le tarmac</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>Échelle de départ</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>Échelle d&apos;arrivée</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>Valeur de départ : Unité</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> Résultat : Unité</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>Valeur de départ</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>Unité de départ</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unité du résultat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>Échelle de départ non valide</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>Échelle d&apos;arrivée non valide</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>Valeur de départ non valide</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>Valeur d&apos;arrivée non valide</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>Zéro n&apos;est pas une valeur de départ valide</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>Zéro n&apos;est pas une valeur d&apos;arrivée valide</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Valeur hors limites</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>Aide de Tavrel</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>Mode 1 : Convertir une cote d&apos;une échelle à une autre</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) Choisissez dans la liste l&apos;échelle de la cote connue. Si elle n&apos;y figure pas, tapez-la au format « n/n », « n » étant un nombre.</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) Tapez la valeur de la cote connue, avec un point décimal (2.5) ; en pieds et pouces, au format « pieds/pouces » (5/6).</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) Choisissez dans la liste l&apos;unité de la valeur connue.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) Choisissez de même l&apos;unité et l&apos;échelle de la cote cherchée, puis cliquez sur « Calculer ». La cote convertie s&apos;affiche dans « Résultat ».</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>REMARQUE : avec la même échelle des deux côtés et des unités différentes, Tavrel convertit d&apos;une unité à l&apos;autre.</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>Mode B : Trouver une échelle inconnue d&apos;après deux cotes</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) Saisissez la première échelle, la valeur et l&apos;unité comme ci-dessus.</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) Saisissez la seconde cote et son unité dans « Résultat ».</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) Choisissez « ? » dans la liste des échelles de droite : c&apos;est son dernier élément.</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Cliquez sur « Calculer » : l&apos;échelle cherchée s&apos;affiche dans « Échelle d&apos;arrivée », sous la forme « 1/n » ou « n/1 ». Au-delà de 100, « n » est arrondi, sinon il a deux décimales.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) Choisissez de même l&apos;unité et l&apos;échelle de la cote cherchée, puis touchez « Calculer ». La cote convertie s&apos;affiche dans « Résultat ».</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) Choisissez « ? » dans la seconde liste d&apos;échelles, sous « Échelle d&apos;arrivée » : c&apos;est son dernier élément.</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Touchez « Calculer » : l&apos;échelle cherchée s&apos;affiche dans « Échelle d&apos;arrivée », sous la forme « 1/n » ou « n/1 ». Au-delà de 100, « n » est arrondi, sinon il a deux décimales.</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>Convertisseur d&apos;échelles</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>Convertir une cote d&apos;une échelle de maquette à une autre, ou trouver l&apos;échelle d&apos;une maquette</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>échelle;maquette;modélisme;kit;plan;dessin;rapport;convertisseur;millimètre;pouce;pied;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>Convertir des cotes entre échelles de maquette et trouver l&apos;échelle d&apos;une maquette</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>Tavrel s&apos;adresse aux maquettistes et à tous ceux qui travaillent d&apos;après des plans à l&apos;échelle. Relevez une cote sur une pièce de kit au 1/48, un plan ou une règle, et Tavrel vous dit ce qu&apos;elle vaut au 1/24, en millimètres, centimètres, mètres, pouces, ou pieds et pouces. Mesurez le même détail sur une maquette d&apos;échelle inconnue, et il vous donne l&apos;échelle.</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>Les échelles courantes comme 1/72, 1/48 et 1/24 figurent dans ses listes, et toute autre, comme 1/35, peut être tapée. Les pieds et pouces s&apos;écrivent comme sur les plans, 5/6 pour cinq pieds six pouces. Avec la même échelle des deux côtés, c&apos;est un simple convertisseur d&apos;unités.</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
</TS>
