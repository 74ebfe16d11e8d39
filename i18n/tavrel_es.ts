<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>Foto de un avión a reacción en la plataforma</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>Escala de origen</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>Escala de destino</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>Valor de origen : Unidad</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> Resultado : Unid.</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>Valor de origen</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>Unidad de origen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unidad del resultado</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>Escala de origen no válida</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>Escala de destino no válida</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>Valor de origen no válido</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>Valor de destino no válido</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>Cero no es un valor de origen válido</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>Cero no es un valor de destino válido</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Valor fuera de rango</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>Ayuda de Tavrel</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>Modo 1: Convertir una medida de una escala a otra</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) Elija en la lista la escala de la medida conocida. Si no está, escríbala con el formato «n/n», donde «n» es un número.</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) Escriba el valor de la medida conocida, con punto decimal (2.5); en pies y pulgadas, con el formato «pies/pulgadas» (5/6).</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) Elija en la lista la unidad del valor conocido.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) Elija igual la unidad y la escala de la medida buscada y pulse «Calcular». La medida convertida aparece en el campo «Resultado».</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>NOTA: con la misma escala en ambos lados y unidades distintas, Tavrel convierte de una unidad a otra.</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>Modo B: Hallar una escala desconocida a partir de dos medidas</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) Escriba la primera escala, el valor y la unidad como arriba.</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) Escriba la segunda medida y su unidad en «Resultado».</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) Elija «?» en la lista de escalas de la derecha: es su último elemento.</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Pulse «Calcular»: la escala buscada aparece en «Escala de destino» como «1/n» o «n/1». Si «n» es mayor que 100 se redondea; si no, se muestra con dos decimales.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) Elija igual la unidad y la escala de la medida buscada y toque «Calcular». La medida convertida aparece en el campo «Resultado».</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) Elija «?» en la lista bajo «Escala de destino», la segunda lista de escalas: es su último elemento.</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Toque «Calcular»: la escala buscada aparece en «Escala de destino» como «1/n» o «n/1». Si «n» es mayor que 100 se redondea; si no, se muestra con dos decimales.</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>Conversor de escalas</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>Convertir una medida de una escala de maqueta a otra, o hallar la escala de una maqueta</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>escala;maqueta;modelismo;kit;plano;dibujo;proporción;conversor;milímetro;pulgada;pie;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>Convertir medidas entre escalas de maqueta y hallar la escala de una maqueta</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>Tavrel es para modelistas y para quien trabaje con planos a escala. Tome una medida de una pieza de kit a 1/48, de un plano o con una regla, y Tavrel le dice cuánto es a 1/24, en milímetros, centímetros, metros, pulgadas, o pies y pulgadas. Mida el mismo detalle en una maqueta de escala desconocida y le dice la escala.</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>Las escalas habituales como 1/72, 1/48 y 1/24 están en sus listas, y cualquier otra, como 1/35, se puede escribir. Los pies y pulgadas se escriben como en los planos, 5/6 para cinco pies y seis pulgadas. Con la misma escala en ambos lados es un simple conversor de unidades.</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
</TS>
