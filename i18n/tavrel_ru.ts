<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>Фото реактивного самолета на перроне</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>Исходный масштаб</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>Целевой масштаб</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>Исходное значение : Ед.</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> Результат : Ед.</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>Исходное значение</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>Единица исходного значения</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Единица результата</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Вычислить</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>Неверный исходный масштаб</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>Неверный целевой масштаб</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>Неверное исходное значение</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>Неверное целевое значение</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>Нулевое исходное значение недопустимо</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>Нулевое целевое значение недопустимо</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Значение вне диапазона</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>Справка по Tavrel</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>Режим 1: Пересчет размера в другой масштаб</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) Выберите из списка масштаб известного размера. Если его нет в списке, введите его в формате «n/n», где «n» — число.</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) Введите значение известного размера, с точкой как десятичным разделителем (2.5); футы и дюймы — как «футы/дюймы» (5/6).</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) Выберите из списка единицу известного значения.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) Так же выберите единицу и масштаб искомого размера и щелкните «Вычислить». Пересчитанный размер появится в поле «Результат».</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) Так же выберите единицу и масштаб искомого размера и нажмите «Вычислить». Пересчитанный размер появится в поле «Результат».</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>ПРИМЕЧАНИЕ: при одинаковом масштабе с обеих сторон и разных единицах Tavrel пересчитывает единицы.</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>Режим B: Неизвестный масштаб по двум известным размерам</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) Введите первый известный масштаб, значение и единицу, как выше.</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) Введите второй известный размер и его единицу в поле «Результат».</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) Выберите «?» в списке масштабов справа: это последний пункт списка.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) Выберите «?» в списке под надписью «Целевой масштаб», втором списке масштабов: это последний пункт списка.</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Щелкните «Вычислить»: искомый масштаб появится в поле «Целевой масштаб» в виде «1/n» или «n/1». Больше 100 «n» округляется, иначе выводится с двумя знаками после точки.</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) Нажмите «Вычислить»: искомый масштаб появится в поле «Целевой масштаб» в виде «1/n» или «n/1». Больше 100 «n» округляется, иначе выводится с двумя знаками после точки.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>Калькулятор масштабов</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>Пересчет размера из одного масштаба модели в другой или определение масштаба модели</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>масштаб;модель;моделизм;моделист;набор;сборка;чертеж;план;соотношение;конвертер;калькулятор;пересчет;миллиметр;дюйм;фут;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>Пересчет размеров между масштабами моделей и определение масштаба модели</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>Tavrel создан для моделистов и всех, кто работает по масштабным чертежам. Снимите размер с детали набора в масштабе 1/48, с чертежа или линейкой, и Tavrel покажет, сколько это в масштабе 1/24, в миллиметрах, сантиметрах, метрах, дюймах или футах и дюймах. Измерьте ту же деталь на модели неизвестного масштаба, и Tavrel определит масштаб.</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>Распространенные масштабы, такие как 1/72, 1/48 и 1/24, есть в списках, а любой другой, например 1/35, можно ввести вручную. Футы и дюймы записываются как на чертежах: 5/6 — это пять футов шесть дюймов. При одинаковом масштабе с обеих сторон это простой конвертер единиц.</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
</TS>
