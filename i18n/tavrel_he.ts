<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>תצלום של מטוס סילון על רחבת חנייה</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>קנה מידה מקור</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>קנה מידה יעד</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>ערך מקור : יחידות</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> תוצאה : יחידות</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>ערך מקור</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>יחידות מקור</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>תוצאה</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>יחידות התוצאה</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>חישוב</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>קנה מידה מקור שגוי</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>קנה מידה יעד שגוי</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>ערך מקור שגוי</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>ערך יעד שגוי</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>אפס אינו ערך מקור תקין</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>אפס אינו ערך יעד תקין</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>הערך מחוץ לטווח</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>העזרה של Tavrel</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>מצב 1: המרת מידה מקנה מידה אחד לאחר</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) בחרו מהרשימה את קנה המידה של המידה הידועה. אם אינו ברשימה, הקלידו אותו בתבנית &quot;⁦n/⁠n⁩&quot;, כאשר &quot;⁦n⁩&quot; הוא מספר.</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) הקלידו את ערך המידה הידועה עם נקודה עשרונית (⁦2.5⁩); ברגל ואינץ&apos;: רגל, &quot;⁦/⁠⁩&quot; ואינץ&apos;, למשל ⁦5/⁠6⁩.</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) בחרו מהרשימה את יחידות הערך הידוע.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) בחרו באותו אופן את היחידות ואת קנה המידה של המידה המבוקשת ולחצו על &quot;חישוב&quot;. המידה המומרת תוצג בתיבה &quot;תוצאה&quot;.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) בחרו באותו אופן את היחידות ואת קנה המידה של המידה המבוקשת והקישו על &quot;חישוב&quot;. המידה המומרת תוצג בתיבה &quot;תוצאה&quot;.</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>הערה: עם אותו קנה מידה בשני הצדדים ויחידות שונות, Tavrel ממיר מיחידה אחת לאחרת.</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>מצב ב&apos;: מציאת קנה מידה לא ידוע משתי מידות ידועות.</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) הזינו את קנה המידה הידוע הראשון ואת המידה, ערך ויחידות, כמו למעלה.</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) הזינו את המידה הידועה השנייה, ערך ויחידות, בשדה &quot;תוצאה&quot;.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) בחרו &quot;⁦?⁩&quot; ברשימת קנה המידה שבצד שמאל של החלון. זה הפריט האחרון ברשימה.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) בחרו &quot;⁦?⁩&quot; ברשימה שמתחת ל&quot;קנה מידה יעד&quot;, רשימת קנה המידה השנייה. זה הפריט האחרון ברשימה.</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) לחצו על &quot;חישוב&quot; וקנה המידה הלא ידוע יופיע בתיבה &quot;קנה מידה יעד&quot;, בתבנית &quot;⁦1/⁠n⁩&quot; או &quot;⁦n/⁠1⁩&quot;. אם &quot;⁦n⁩&quot; גדול מ־⁦100⁩ הוא יעוגל; אחרת יוצג עם שתי ספרות אחרי הנקודה העשרונית.</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) הקישו על &quot;חישוב&quot; וקנה המידה הלא ידוע יופיע בתיבה &quot;קנה מידה יעד&quot;, בתבנית &quot;⁦1/⁠n⁩&quot; או &quot;⁦n/⁠1⁩&quot;. אם &quot;⁦n⁩&quot; גדול מ־⁦100⁩ הוא יעוגל; אחרת יוצג עם שתי ספרות אחרי הנקודה העשרונית.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>ממיר קנה מידה</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>המרת מידה מקנה מידה אחד של דגם לאחר, או מציאת קנה המידה של דגם</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>קנה מידה;דגם;דגמים;מודל;ערכה;שרטוט;תוכנית;יחס;ממיר;מילימטר;אינץ&apos;;רגל;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>המרת מידות בין קני מידה של דגמים ומציאת קנה המידה של דגם</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>הכלי Tavrel נועד לבוני דגמים ולכל מי שעובד לפי שרטוטים בקנה מידה. קחו מידה מחלק של ערכה בקנה מידה 1/48, משרטוט או מסרגל, והוא יאמר לכם כמה היא בקנה מידה 1/24, במילימטרים, בסנטימטרים, במטרים, באינצ&apos;ים או ברגל ואינץ&apos;. מדדו את אותו פרט בדגם שקנה המידה שלו אינו ידוע, והוא יאמר לכם את קנה המידה.</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>קני מידה נפוצים כמו 1/72, 1/48 ו־1/24 נמצאים ברשימות, וכל קנה מידה אחר, כמו 1/35, אפשר להקליד. רגל ואינץ&apos; נכתבים כמו בתוכניות: 5/6 הוא חמש רגל ושישה אינץ&apos;. עם אותו קנה מידה בשני הצדדים זהו ממיר יחידות פשוט.</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
</context>
</TS>
