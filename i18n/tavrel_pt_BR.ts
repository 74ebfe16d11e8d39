<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>Foto de um avião a jato no pátio</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>Escala de origem</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>Escala de destino</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>Valor de origem : Unidade</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> Resultado : Unid.</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>Valor de origem</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>Unidade de origem</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unidade do resultado</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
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
        <translation>Escala de origem inválida</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>Escala de destino inválida</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>Valor de origem inválido</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>Valor de destino inválido</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>Zero não é um valor de origem válido</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>Zero não é um valor de destino válido</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Valor fora do intervalo</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>Ajuda do Tavrel</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>Modo 1: Converter uma medida de uma escala para outra</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) Escolha na lista a escala da medida conhecida. Se ela não estiver lá, digite-a no formato “n/n”, onde “n” é um número.</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) Digite o valor da medida conhecida com ponto decimal, não vírgula (2.5); em pés e polegadas, no formato “pés/polegadas” (5/6).</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) Escolha na lista a unidade do valor conhecido.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) Escolha da mesma forma a unidade e a escala da medida procurada e clique em “Calcular”. A medida convertida aparece em “Resultado”.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) Escolha da mesma forma a unidade e a escala da medida procurada e toque em “Calcular”. A medida convertida aparece em “Resultado”.</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>NOTA: com a mesma escala nos dois lados e unidades diferentes, o Tavrel converte de uma unidade para outra.</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>Modo B: Obter uma escala desconhecida a partir de duas medidas</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) Digite a primeira escala, o valor e a unidade como acima.</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) Digite a segunda medida e sua unidade em “Resultado”.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) Escolha “?” na lista de escalas da direita: é o último item.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) Escolha “?” na lista abaixo de “Escala de destino”, a segunda lista de escalas: é o último item.</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Clique em “Calcular”: a escala procurada aparece em “Escala de destino” como “1/n” ou “n/1”. Acima de 100, “n” é arredondado; senão, tem duas casas decimais.</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Toque em “Calcular”: a escala procurada aparece em “Escala de destino” como “1/n” ou “n/1”. Acima de 100, “n” é arredondado; senão, tem duas casas decimais.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Converter uma medida de uma escala de modelismo para outra, ou descobrir a escala de um modelo</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>escala;modelo;modelismo;plastimodelismo;maquete;kit;desenho;planta;proporção;conversor;milímetro;polegada;pé;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>Converter medidas entre escalas de modelismo e descobrir a escala de um modelo</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>O Tavrel é para modelistas e para quem trabalha com desenhos em escala. Tire uma medida de uma peça de kit em 1/48, de um desenho ou com uma régua, e o Tavrel diz quanto ela mede em 1/24, em milímetros, centímetros, metros, polegadas, ou pés e polegadas. Meça o mesmo detalhe em um modelo de escala desconhecida, e ele diz a escala.</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>Escalas comuns como 1/72, 1/48 e 1/24 estão nas listas, e qualquer outra, como 1/35, pode ser digitada. Pés e polegadas são escritos como nas plantas, 5/6 para cinco pés e seis polegadas. Com a mesma escala nos dois lados, é um simples conversor de unidades.</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
</TS>
