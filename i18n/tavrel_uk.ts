<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>Фото реактивного літака на пероні</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>Вихідний масштаб</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>Цільовий масштаб</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>Вихідне значення : Од.</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> Результат : Од.</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>Вихідне значення</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>Одиниця вихідного значення</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Одиниця результату</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Обчислити</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>Неправильний вихідний масштаб</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>Неправильний цільовий масштаб</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>Неправильне вихідне значення</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>Неправильне цільове значення</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>Нульове вихідне значення неприпустиме</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>Нульове цільове значення неприпустиме</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Значення поза діапазоном</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>Довідка Tavrel</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>Режим 1: Перерахунок розміру в інший масштаб</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) Виберіть зі списку масштаб відомого розміру. Якщо його немає в списку, введіть його у форматі «n/n», де «n» — число.</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) Введіть значення відомого розміру, з крапкою як десятковим роздільником (2.5); фути й дюйми — як «фути/дюйми» (5/6).</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) Виберіть зі списку одиницю відомого значення.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) Так само виберіть одиницю й масштаб шуканого розміру та натисніть «Обчислити». Перерахований розмір з’явиться в полі «Результат».</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) Так само виберіть одиницю й масштаб шуканого розміру та торкніться «Обчислити». Перерахований розмір з’явиться в полі «Результат».</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>ПРИМІТКА: з однаковим масштабом з обох боків і різними одиницями Tavrel перераховує одиниці.</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>Режим B: Невідомий масштаб за двома відомими розмірами</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) Введіть перший відомий масштаб, значення й одиницю, як вище.</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) Введіть другий відомий розмір і його одиницю в полі «Результат».</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) Виберіть «?» у списку масштабів праворуч: це останній пункт списку.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) Виберіть «?» у списку під написом «Цільовий масштаб», другому списку масштабів: це останній пункт списку.</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Натисніть «Обчислити»: шуканий масштаб з’явиться в полі «Цільовий масштаб» як «1/n» або «n/1». Понад 100 «n» округлюється, інакше має два знаки після крапки.</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Торкніться «Обчислити»: шуканий масштаб з’явиться в полі «Цільовий масштаб» як «1/n» або «n/1». Понад 100 «n» округлюється, інакше має два знаки після крапки.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>Калькулятор масштабів</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>Перерахунок розміру з одного масштабу моделі в інший або визначення масштабу моделі</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>масштаб;модель;моделізм;моделіст;набір;збірка;креслення;план;співвідношення;конвертер;калькулятор;перерахунок;міліметр;дюйм;фут;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>Перерахунок розмірів між масштабами моделей і визначення масштабу моделі</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>Tavrel створено для моделістів і всіх, хто працює за масштабними кресленнями. Зніміть розмір з деталі набору в масштабі 1/48, з креслення або лінійкою, і Tavrel покаже, скільки це в масштабі 1/24, у міліметрах, сантиметрах, метрах, дюймах або футах і дюймах. Виміряйте ту саму деталь на моделі невідомого масштабу, і Tavrel визначить масштаб.</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>Поширені масштаби, як-от 1/72, 1/48 і 1/24, є у списках, а будь-який інший, наприклад 1/35, можна ввести вручну. Фути й дюйми записують як на кресленнях: 5/6 — це п’ять футів шість дюймів. З однаковим масштабом з обох боків це звичайний конвертер одиниць.</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
</context>
</TS>
