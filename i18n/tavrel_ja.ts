<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>エプロンに駐機するジェット機の写真</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>元の縮尺</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>変換先の縮尺</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>元の値 : 単位</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> 結果 : 単位</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>元の値</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>元の値の単位</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>結果の単位</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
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
        <translation>元の縮尺が正しくありません</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>変換先の縮尺が正しくありません</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>元の値が正しくありません</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>変換先の値が正しくありません</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>元の値に 0 は使えません</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>変換先の値に 0 は使えません</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>値が範囲外です</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>Tavrel ヘルプ</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>モード 1: 寸法を別の縮尺に換算する</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) 既知の寸法の縮尺をリストから選びます。リストにない縮尺は「n/n」の形式で入力できます（「n」は数値）。</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) 値を入力します。小数点は「.」（2.5）、フィート/インチは 5/6 の形。</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) 既知の値の単位をリストから選びます。</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) 求める寸法の単位と縮尺も同様に選び、「計算」をクリックします。換算した寸法が「結果」欄に表示されます。</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>注: 両側で同じ縮尺を選び、単位だけを変えれば、単位の換算に使えます。</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>モード B: 2 つの既知の寸法から未知の縮尺を求める</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) 1 つ目の縮尺と寸法（値と単位）を上と同様に入力します。</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) 2 つ目の寸法を値と単位とともに「結果」欄に入力します。</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) 右側の縮尺リストから「?」を選びます。リストの最後の項目です。</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) 「計算」をクリックすると、求める縮尺が「変換先の縮尺」欄に「1/n」か「n/1」で表示されます。n が 100 超なら整数、以下なら小数 2 桁です。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) 求める寸法の単位と縮尺も同様に選び、「計算」をタップします。換算した寸法が「結果」欄に表示されます。</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) 「変換先の縮尺」の下の 2 つ目の縮尺リストから「?」を選びます。リストの最後の項目です。</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) 「計算」をタップすると、求める縮尺が「変換先の縮尺」欄に「1/n」か「n/1」で表示されます。n が 100 超なら整数、以下なら小数 2 桁です。</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>縮尺換算ツール</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>模型の寸法を別の縮尺に換算し、模型の縮尺を求めます</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>縮尺;模型;スケールモデル;プラモデル;図面;比率;換算;ミリ;インチ;フィート;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>模型の縮尺間で寸法を換算し、模型の縮尺を求める</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>Tavrel はスケールモデラーと、縮尺図面を扱うすべての人のためのツールです。1/48 のキットの部品や図面、定規で測った寸法が 1/24 ではいくつになるかを、ミリ、センチ、メートル、インチ、フィートとインチで示します。縮尺の分からない模型で同じ箇所を測れば、その縮尺を求めます。</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>1/72、1/48、1/24 などのよく使う縮尺はリストにあり、1/35 のようなそのほかの縮尺も入力できます。フィートとインチは図面と同じく 5/6（5 フィート 6 インチ）と書きます。両側を同じ縮尺にすれば、単位の換算に使えます。</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
</TS>
