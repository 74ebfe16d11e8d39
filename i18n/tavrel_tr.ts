<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>Apronda duran bir jet uçağının fotoğrafı</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>Kaynak ölçek</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>Hedef ölçek</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>Kaynak değer : Birim</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> Sonuç : Birim</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>Kaynak değer</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>Kaynak değerin birimi</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Sonucun birimi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Hesapla</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>Geçersiz kaynak ölçek</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>Geçersiz hedef ölçek</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>Geçersiz kaynak değer</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>Geçersiz hedef değer</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>Kaynak değer sıfır olamaz</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>Hedef değer sıfır olamaz</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Değer aralık dışında</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>Tavrel Yardımı</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>Mod 1: Bir ölçüyü başka bir ölçeğe dönüştürme</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) Bilinen ölçünün ölçeğini listeden seçin. Listede yoksa “n/n” biçiminde yazın (“n” bir sayıdır).</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) Bilinen ölçünün değerini girin. Tavrel ondalık ayırıcı olarak nokta kullanır (2.5); fit ve inç “fit/inç” biçiminde yazılır (5/6).</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) Bilinen değerin birimini listeden seçin.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) Aranan ölçünün birimini ve ölçeğini aynı şekilde seçip “Hesapla” düğmesine tıklayın. Dönüştürülen ölçü “Sonuç” kutusunda görünür.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) Aranan ölçünün birimini ve ölçeğini aynı şekilde seçip “Hesapla” düğmesine dokunun. Dönüştürülen ölçü “Sonuç” kutusunda görünür.</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>NOT: İki tarafta aynı ölçeği ve farklı birimleri seçerseniz Tavrel birimler arasında dönüştürme yapar.</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>Mod B: Bilinen iki ölçüden bilinmeyen ölçeği bulma</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) İlk bilinen ölçeği, değeri ve birimi yukarıdaki gibi girin.</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) İkinci bilinen ölçüyü birimiyle “Sonuç” kutusuna girin.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) Sağdaki ölçek listesinden “?” işaretini seçin: listenin son öğesidir.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) “Hedef ölçek” altındaki ikinci ölçek listesinden “?” işaretini seçin: listenin son öğesidir.</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) “Hesapla” düğmesine tıklayın: aranan ölçek “Hedef ölçek” kutusunda “1/n” veya “n/1” olarak görünür. “n” 100&apos;den büyükse yuvarlanır, değilse iki ondalık basamakla gösterilir.</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) “Hesapla” düğmesine dokunun: aranan ölçek “Hedef ölçek” kutusunda “1/n” veya “n/1” olarak görünür. “n” 100&apos;den büyükse yuvarlanır, değilse iki ondalık basamakla gösterilir.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>Ölçek Dönüştürücü</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>Bir ölçüyü bir maket ölçeğinden diğerine dönüştürün veya bir maketin ölçeğini bulun</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>ölçek;model;maket;modelcilik;maketçilik;kit;çizim;plan;oran;dönüştürücü;milimetre;inç;fit;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>Maket ölçekleri arasında ölçü dönüştürün ve bir maketin ölçeğini bulun</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>Tavrel, maketçiler ve ölçekli çizimlerle çalışan herkes içindir. 1/48 ölçekli bir kit parçasından, bir çizimden ya da cetvelden bir ölçü alın; Tavrel bunun 1/24 ölçekte milimetre, santimetre, metre, inç ya da fit ve inç olarak kaç olduğunu söyler. Ölçeği bilinmeyen bir makette aynı ayrıntıyı ölçün; Tavrel ölçeği söyler.</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>1/72, 1/48 ve 1/24 gibi yaygın ölçekler listelerde yer alır; 1/35 gibi başka her ölçek de elle yazılabilir. Fit ve inç planlardaki gibi yazılır: beş fit altı inç için 5/6. İki tarafta aynı ölçekle Tavrel basit bir birim dönüştürücüdür.</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
</TS>
