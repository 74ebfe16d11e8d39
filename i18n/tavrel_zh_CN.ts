<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>停机坪上的喷气式飞机照片</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>原比例</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>目标比例</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>原数值 : 单位</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> 结果 : 单位</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>原数值</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>原数值单位</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>结果单位</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>原比例无效</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>目标比例无效</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>原数值无效</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>目标数值无效</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>原数值不能为 0</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>目标数值不能为 0</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>数值超出范围</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>Tavrel 帮助</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>模式 1：将尺寸换算为另一比例</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) 从下拉列表中选择已知尺寸的比例。列表中没有的比例可按“n/n”格式手动输入（“n”为数字）。</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) 输入已知尺寸的数值。小数点用“.”（2.5），英尺/英寸写作 5/6。</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) 从下拉列表中选择已知数值的单位。</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) 用同样方法选择所求尺寸的单位和比例，然后点击“计算”。换算后的尺寸将显示在“结果”栏中。</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) 用同样方法选择所求尺寸的单位和比例，然后点按“计算”。换算后的尺寸将显示在“结果”栏中。</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>注：两侧选择相同比例、不同单位，即可用于单位换算。</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>模式 B：由两个已知尺寸求未知比例</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) 按上述方法输入第一个已知比例及尺寸（数值和单位）。</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) 在“结果”栏中输入第二个已知尺寸的数值和单位。</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) 从右侧的比例列表中选择“?”，即列表中的最后一项。</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) 从“目标比例”下方的第二个比例列表中选择“?”，即列表中的最后一项。</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) 点击“计算”，所求比例将以“1/n”或“n/1”格式显示在“目标比例”栏中。n 大于 100 时取整，否则保留两位小数。</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) 点按“计算”，所求比例将以“1/n”或“n/1”格式显示在“目标比例”栏中。n 大于 100 时取整，否则保留两位小数。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>比例换算工具</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>将模型尺寸从一种比例换算为另一种比例，或求出模型的比例</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>比例;比例尺;模型;模型制作;比例模型;拼装模型;模型套件;图纸;比率;换算;换算器;毫米;英寸;英尺;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>在模型比例之间换算尺寸，并求出模型的比例</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>Tavrel 适合比例模型爱好者以及所有依照比例图纸工作的人。从 1/48 模型套件的零件、图纸或直尺上量取一个尺寸，它就会告诉你这个尺寸在 1/24 下是多少，单位可以是毫米、厘米、米、英寸或英尺加英寸。在比例未知的模型上测量同一部位，它就能求出该模型的比例。</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>列表中已有 1/72、1/48、1/24 等常用比例，1/35 等其他比例也可直接输入。英尺和英寸按图纸上的写法输入，5/6 表示 5 英尺 6 英寸。两侧使用相同比例时，它就是一个普通的单位换算器。</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
</TS>
