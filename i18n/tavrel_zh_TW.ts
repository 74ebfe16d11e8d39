<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>停機坪上的噴射機照片</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>原比例</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>目標比例</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>原數值 : 單位</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> 結果 : 單位</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>原數值</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>原數值單位</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>結果單位</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>原比例無效</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>目標比例無效</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>原數值無效</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>目標數值無效</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>原數值不可為 0</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>目標數值不可為 0</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>數值超出範圍</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>Tavrel 說明</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>模式 1：將尺寸換算成另一個比例</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) 從下拉式選單選擇已知尺寸的比例。選單中沒有的比例，可依「n/n」格式自行輸入（「n」為數字）。</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) 輸入已知尺寸的數值。小數點用「.」（2.5），英呎/英吋寫成 5/6。</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) 從下拉式選單選擇已知數值的單位。</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) 以相同方式選擇所求尺寸的單位與比例，然後按一下「計算」。換算後的尺寸會顯示在「結果」欄位中。</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) 以相同方式選擇所求尺寸的單位與比例，然後點選「計算」。換算後的尺寸會顯示在「結果」欄位中。</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>注意：兩側選擇相同比例、不同單位，即可用來換算單位。</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>模式 B：由兩個已知尺寸求出未知比例</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) 依上述方式輸入第一個已知比例與尺寸（數值和單位）。</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) 在「結果」欄位輸入第二個已知尺寸的數值與單位。</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) 從右側的比例選單選擇「?」，即選單的最後一項。</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) 從「目標比例」下方的第二個比例選單選擇「?」，即選單的最後一項。</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) 按一下「計算」，所求比例會以「1/n」或「n/1」顯示在「目標比例」欄位中。n 大於 100 時取整數，否則顯示到小數點後兩位。</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) 點選「計算」，所求比例會以「1/n」或「n/1」顯示在「目標比例」欄位中。n 大於 100 時取整數，否則顯示到小數點後兩位。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>比例換算工具</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>將模型尺寸從一種比例換算成另一種比例，或求出模型的比例</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>比例;模型;模型製作;比例模型;組裝模型;模型套件;圖面;設計圖;比率;換算;換算工具;公釐;英吋;英呎;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>在模型比例之間換算尺寸，並求出模型的比例</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>Tavrel 適合比例模型玩家，以及所有依照比例圖面工作的人。從 1/48 模型套件的零件、圖面或直尺上量取一個尺寸，它就會告訴你這個尺寸在 1/24 時是多少，單位可用公釐、公分、公尺、英吋，或英呎加英吋。在比例不明的模型上量測同一部位，它就能求出該模型的比例。</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>選單中已有 1/72、1/48、1/24 等常用比例，1/35 等其他比例也可直接輸入。英呎和英吋依圖面上的寫法輸入，5/6 代表 5 英呎 6 英吋。兩側使用相同比例時，它就是一般的單位換算工具。</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
</TS>
