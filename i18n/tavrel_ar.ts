<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>صورة طائرة نفاثة في ساحة الوقوف</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>مقياس المصدر</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>مقياس الهدف</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>القيمة الأصلية : الوحدة</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> النتيجة : الوحدة</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>القيمة الأصلية</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>الوحدة الأصلية</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>وحدة النتيجة</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>احسب</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>مقياس المصدر غير صالح</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>مقياس الهدف غير صالح</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>القيمة الأصلية غير صالحة</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>قيمة النتيجة غير صالحة</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>الصفر ليس قيمة أصلية صالحة</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>الصفر ليس قيمة نتيجة صالحة</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>القيمة خارج النطاق</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>مساعدة Tavrel</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>الوضع 1: تحويل بُعد من مقياس إلى آخر</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) اختر من القائمة مقياس البُعد المعروف. إن لم يكن فيها فاكتبه بالصيغة «⁦n/⁠n⁩» حيث «⁦n⁩» عدد.</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) أدخل قيمة البُعد المعروف بنقطة عشرية (⁦2.5⁩)؛ والأقدام والبوصات مثل ⁦5/⁠6⁩.</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) اختر من القائمة وحدة القيمة المعروفة.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) اختر بالطريقة نفسها وحدة البُعد المطلوب ومقياسه، ثم انقر «احسب». يظهر البُعد المحوَّل في خانة «النتيجة».</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) اختر بالطريقة نفسها وحدة البُعد المطلوب ومقياسه، ثم المس «احسب». يظهر البُعد المحوَّل في خانة «النتيجة».</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>ملاحظة: بالمقياس نفسه في الجهتين ووحدتين مختلفتين يحوِّل Tavrel من وحدة إلى أخرى.</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>الوضع ب: إيجاد مقياس مجهول من بُعدين معروفين.</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) أدخل المقياس المعروف الأول والبُعد، القيمة والوحدة، كما سبق.</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) أدخل البُعد المعروف الثاني، قيمته ووحدته، في «النتيجة».</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) اختر «⁦?⁩» من قائمة المقاييس على يسار النافذة، وهو آخر عنصر فيها.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) اختر «⁦?⁩» من القائمة تحت «مقياس الهدف»، قائمة المقاييس الثانية، وهو آخر عنصر فيها.</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) انقر «احسب» فيظهر المقياس المجهول في خانة «مقياس الهدف» بالصيغة «⁦1/⁠n⁩» أو «⁦n/⁠1⁩». إذا زاد «⁦n⁩» على ⁦100⁩ قُرِّب، وإلا ظهر برقمين بعد النقطة العشرية.</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) المس «احسب» فيظهر المقياس المجهول في خانة «مقياس الهدف» بالصيغة «⁦1/⁠n⁩» أو «⁦n/⁠1⁩». إذا زاد «⁦n⁩» على ⁦100⁩ قُرِّب، وإلا ظهر برقمين بعد النقطة العشرية.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>محوِّل المقاييس</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>تحويل بُعد من مقياس نموذج إلى آخر، أو إيجاد مقياس نموذج</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>مقياس;نموذج;مجسم;مجسمات;طقم;رسم;مخطط;نسبة;محول;مليمتر;بوصة;قدم;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>تحويل الأبعاد بين مقاييس النماذج وإيجاد مقياس النموذج</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>برنامج Tavrel لصانعي المجسمات ولكل من يعمل من رسومات بمقياس. خذ بُعدًا من قطعة طقم بمقياس 1/48 أو من رسم أو مسطرة، فيخبرك بما يساويه بمقياس 1/24، بالمليمترات أو السنتيمترات أو الأمتار أو البوصات أو الأقدام والبوصات. وقِس الجزء نفسه على مجسم مجهول المقياس، فيخبرك بمقياسه.</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>المقاييس الشائعة مثل 1/72 و1/48 و1/24 موجودة في قوائمه، ويمكن كتابة أي مقياس آخر مثل 1/35. وتُكتب الأقدام والبوصات كما في المخططات: 5/6 لخمسة أقدام وست بوصات. وبالمقياس نفسه في الجهتين يصبح محوِّل وحدات بسيطًا.</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
</TS>
