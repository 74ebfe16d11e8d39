<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Converter</name>
    <message>
        <source>Photograph of a jet aircraft on an apron</source>
        <translation>계류장에 서 있는 제트기 사진</translation>
    </message>
    <message>
        <source>Scale to Convert From</source>
        <translation>변환 전 축척</translation>
    </message>
    <message>
        <source>Scale to Convert To</source>
        <translation>변환 후 축척</translation>
    </message>
    <message>
        <source>Value to Convert From : Units</source>
        <translation>변환 전 값 : 단위</translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> 결과 : 단위</translation>
    </message>
    <message>
        <source>Value to Convert From</source>
        <translation>변환 전 값</translation>
    </message>
    <message>
        <source>Units to Convert From</source>
        <translation>변환 전 값의 단위</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>결과의 단위</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>계산</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid Scale to Convert From</source>
        <translation>변환 전 축척이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Invalid Scale to Convert To</source>
        <translation>변환 후 축척이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Invalid Value to Convert From</source>
        <translation>변환 전 값이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Invalid Value to Convert To</source>
        <translation>변환 후 값이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Zero is Invalid Value From</source>
        <translation>변환 전 값에 0은 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Zero is Invalid Value To</source>
        <translation>변환 후 값에 0은 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>값이 범위를 벗어났습니다</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Tavrel Help</source>
        <translation>Tavrel 도움말</translation>
    </message>
    <message>
        <source>Mode 1: Converting a dimension from one Scale to another</source>
        <translation>모드 1: 치수를 다른 축척으로 변환하기</translation>
    </message>
    <message>
        <source>1) Choose the scale of the known dimension from the drop down list. If the scale desired isn&apos;t included in the list it may be manually entered in the format &quot;n/n&quot; with &quot;n&quot; being a numeric value</source>
        <translation>1) 아는 치수의 축척을 목록에서 고르세요. 목록에 없는 축척은 ‘n/n’ 형식으로 입력하세요(‘n’은 숫자).</translation>
    </message>
    <message>
        <source>2) Enter the value of the known dimension, if the units are going to be feet and inches the format should be &quot;feet/inches&quot;.</source>
        <translation>2) 값을 입력하세요. 소수점은 점(2.5), 피트/인치는 5/6으로 씁니다.</translation>
    </message>
    <message>
        <source>3) Choose the units of the known value from the drop down list.</source>
        <translation>3) 아는 값의 단위를 목록에서 고르세요.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and click on &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Results&quot; box.</source>
        <translation>4) 구할 치수의 단위와 축척도 같은 방법으로 고르고 ‘계산’을 클릭하세요. 변환된 치수가 ‘결과’ 칸에 표시됩니다.</translation>
    </message>
    <message>
        <source>4) Choose the units and scale of the unknown dimension in the same manner and tap &quot;Calculate&quot;. The dimension converted to the desired scale and units will be displayed in the &quot;Result&quot; box.</source>
        <translation>4) 구할 치수의 단위와 축척도 같은 방법으로 고르고 ‘계산’을 탭하세요. 변환된 치수가 ‘결과’ 칸에 표시됩니다.</translation>
    </message>
    <message>
        <source>NOTE: By choosing the same scale in both sides of the calculation and using different units this application may be used to convert from one unit to another.</source>
        <translation>참고: 양쪽에 같은 축척을 고르고 단위만 바꾸면 단위 변환에 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Mode B: Obtaining an unknown scale from two known dimensions.</source>
        <translation>모드 B: 아는 치수 두 개로 모르는 축척 구하기</translation>
    </message>
    <message>
        <source>1) Enter the first known scale and dimension, value and units as above.</source>
        <translation>1) 첫 번째 축척과 치수(값과 단위)를 위와 같이 입력하세요.</translation>
    </message>
    <message>
        <source>2) Enter the second known dimension, value and units instead of just the units.</source>
        <translation>2) 두 번째 치수의 값과 단위를 ‘결과’ 칸에 입력하세요.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the scale in the dropdown list on the right side of the form. It is the last thing in the drop down list. </source>
        <translation>3) 오른쪽 축척 목록에서 ‘?’를 고르세요. 목록의 마지막 항목입니다.</translation>
    </message>
    <message>
        <source>3) Choose &quot;?&quot; from the list under &quot;Scale to Convert To&quot;, the second scale list. It is the last thing in the list.</source>
        <translation>3) ‘변환 후 축척’ 아래의 두 번째 축척 목록에서 ‘?’를 고르세요. 목록의 마지막 항목입니다.</translation>
    </message>
    <message>
        <source>4) Click on &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) ‘계산’을 클릭하면 구하는 축척이 ‘변환 후 축척’ 칸에 ‘1/n’ 또는 ‘n/1’로 표시됩니다. n이 100보다 크면 반올림하고, 아니면 소수점 아래 두 자리까지 표시합니다.</translation>
    </message>
    <message>
        <source>4) Tap &quot;Calculate&quot; and the previously unknown scale will appear in the box labeled &quot;Scale to Convert To&quot;. The format is &quot;1/n&quot; or &quot;n/1&quot;. If &quot;n&quot; is greater than 100 it will be rounded. If not, it will display with two digits to the right of the decimal point.</source>
        <translation>4) ‘계산’을 탭하면 구하는 축척이 ‘변환 후 축척’ 칸에 ‘1/n’ 또는 ‘n/1’로 표시됩니다. n이 100보다 크면 반올림하고, 아니면 소수점 아래 두 자리까지 표시합니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale Converter</source>
        <translation>축척 변환기</translation>
    </message>
    <message>
        <source>Convert a dimension from one model scale to another, or find the scale of a model</source>
        <translation>모형의 치수를 다른 축척으로 변환하거나 모형의 축척을 구합니다</translation>
    </message>
    <message>
        <source>scale;model;modelling;modeling;kit;drawing;plan;ratio;converter;millimetre;inch;feet;</source>
        <translation>축척;스케일;모형;모델;프라모델;스케일모델;키트;도면;비율;변환기;밀리미터;인치;피트;</translation>
    </message>
    <message>
        <source>Convert dimensions between model scales and find a model&apos;s scale</source>
        <translation>모형 축척 간에 치수를 변환하고 모형의 축척을 구합니다</translation>
    </message>
    <message>
        <source>Tavrel is for scale modellers and anyone who works from scale drawings. Take a dimension off a 1/48 kit part, a drawing or a ruler, and it tells you what that is at 1/24, in millimetres, centimetres, metres, inches, or feet and inches. Measure the same feature on a model of unknown scale, and it tells you the scale.</source>
        <translation>Tavrel은 스케일 모델러와 축척 도면으로 작업하는 모든 사람을 위한 도구입니다. 1/48 키트의 부품이나 도면, 자로 잰 치수가 1/24에서는 얼마인지 밀리미터, 센티미터, 미터, 인치, 또는 피트와 인치로 알려 줍니다. 축척을 모르는 모형에서 같은 부분을 재면 그 축척을 알려 줍니다.</translation>
    </message>
    <message>
        <source>Common scales such as 1/72, 1/48 and 1/24 are in its lists, and any other, such as 1/35, can be typed in. Feet and inches are written as plans give them, 5/6 for five feet six inches. With the same scale on both sides it is a plain unit converter.</source>
        <translation>1/72, 1/48, 1/24 같은 흔히 쓰는 축척은 목록에 있고, 1/35 같은 그 밖의 축척도 입력할 수 있습니다. 피트와 인치는 도면에 적힌 대로 씁니다. 5피트 6인치는 5/6입니다. 양쪽을 같은 축척으로 하면 단순한 단위 변환기로 쓸 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>tavrel::ui::Converter</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
</context>
</TS>
