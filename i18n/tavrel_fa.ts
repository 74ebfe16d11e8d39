<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>عکس یک هواپیمای جت در محوطهٔ پارک</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>مقیاس مبدأ</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>مقیاس مقصد</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>مقدار مبدأ : واحد</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> نتیجه : واحد</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>مقدار مبدأ</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>واحد مبدأ</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>نتیجه</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>واحد نتیجه</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>پاک کردن</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>محاسبه</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>مقیاس مبدأ نامعتبر است</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>مقیاس مقصد نامعتبر است</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>مقدار مبدأ نامعتبر است</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>مقدار نتیجه نامعتبر است</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>صفر مقدار مبدأ معتبری نیست</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>صفر مقدار نتیجهٔ معتبری نیست</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>مقدار خارج از محدوده است</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>راهنمای Tavrel</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>حالت 1: تبدیل یک اندازه از یک مقیاس به مقیاس دیگر</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) مقیاس اندازهٔ معلوم را از فهرست انتخاب کنید. اگر در فهرست نیست، آن را به شکل «⁦n/⁠n⁩» بنویسید که «⁦n⁩» یک عدد است.</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) مقدار معلوم را با نقطهٔ اعشار وارد کنید (⁦2.5⁩)؛ فوت و اینچ مانند ⁦5/⁠6⁩.</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) واحد مقدار معلوم را از فهرست انتخاب کنید.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) واحد و مقیاس اندازهٔ مجهول را به همین شکل انتخاب کنید و روی «محاسبه» کلیک کنید. اندازهٔ تبدیل‌شده در کادر «نتیجه» نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) واحد و مقیاس اندازهٔ مجهول را به همین شکل انتخاب کنید و روی «محاسبه» بزنید. اندازهٔ تبدیل‌شده در کادر «نتیجه» نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>نکته: با مقیاس یکسان در دو طرف و واحدهای متفاوت، Tavrel واحدی را به واحد دیگر تبدیل می‌کند.</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>حالت ب: یافتن مقیاس نامعلوم از دو اندازهٔ معلوم.</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) مقیاس و اندازهٔ معلوم اول، مقدار و واحد را مانند بالا وارد کنید.</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) اندازهٔ معلوم دوم، مقدار و واحد آن را در «نتیجه» وارد کنید.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) «⁦?⁩» را از فهرست مقیاس سمت چپ پنجره انتخاب کنید؛ آخرین گزینهٔ فهرست است.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) «⁦?⁩» را از فهرست زیر «مقیاس مقصد»، دومین فهرست مقیاس، انتخاب کنید؛ آخرین گزینهٔ فهرست است.</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) روی «محاسبه» کلیک کنید تا مقیاس نامعلوم به شکل «⁦1/⁠n⁩» یا «⁦n/⁠1⁩» در «مقیاس مقصد» بیاید. اگر «⁦n⁩» بیش از ⁦100⁩ باشد گرد می‌شود، وگرنه با دو رقم اعشار.</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) روی «محاسبه» بزنید تا مقیاس نامعلوم به شکل «⁦1/⁠n⁩» یا «⁦n/⁠1⁩» در «مقیاس مقصد» بیاید. اگر «⁦n⁩» بیش از ⁦100⁩ باشد گرد می‌شود، وگرنه با دو رقم اعشار.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>مبدل مقیاس</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>تبدیل یک اندازه از یک مقیاس ماکت به مقیاس دیگر، یا یافتن مقیاس یک ماکت</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>مقیاس;ماکت;ماکت‌سازی;مدل;کیت;نقشه;طرح;نسبت;مبدل;میلی‌متر;اینچ;فوت;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>تبدیل اندازه‌ها بین مقیاس‌های ماکت و یافتن مقیاس یک ماکت</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>برنامهٔ Tavrel برای ماکت‌سازان و همهٔ کسانی است که با نقشه‌های مقیاس‌دار کار می‌کنند. اندازه‌ای را از قطعهٔ یک کیت 1/48، یک نقشه یا یک خط‌کش بردارید تا بگوید آن اندازه در مقیاس 1/24 چقدر است، به میلی‌متر، سانتی‌متر، متر، اینچ یا فوت و اینچ. همان جزء را روی ماکتی با مقیاس نامعلوم اندازه بگیرید تا مقیاس را بگوید.</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>مقیاس‌های رایج مانند 1/72، 1/48 و 1/24 در فهرست‌هایش هستند و هر مقیاس دیگری، مانند 1/35، را می‌توان تایپ کرد. فوت و اینچ همان‌طور که در نقشه‌ها آمده نوشته می‌شود: 5/6 برای پنج فوت و شش اینچ. با مقیاس یکسان در دو طرف، یک مبدل سادهٔ واحد است.</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
</context>
</TS>
