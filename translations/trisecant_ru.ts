<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>EConvertError</name>
    <message>
        <source>The field is empty: type a number, as in %1.</source>
        <translation>Поле пустое: введите число, например %1.</translation>
    </message>
    <message>
        <source>The field %1 is empty: type a number, as in %2.</source>
        <translation>Поле %1 пустое: введите число, например %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>«%1» не является допустимым числом с плавающей запятой.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in the field %2 is not a valid floating point value.</source>
        <translation>«%1» в поле %2 не является допустимым числом с плавающей запятой.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of the range of a floating point value.</source>
        <translation>«%1» выходит за пределы диапазона чисел с плавающей запятой.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in the field %2 is out of the range of a floating point value.</source>
        <translation>«%1» в поле %2 выходит за пределы диапазона чисел с плавающей запятой.</translation>
    </message>
    <message>
        <source>Numbers here are 0 or range in size from about %1 to %2.</source>
        <translation>Числа здесь равны 0 или по модулю лежат примерно в пределах от %1 до %2.</translation>
    </message>
    <message>
        <source>Numbers are written with a decimal point here, as in %1; %2</source>
        <translation>Числа здесь пишутся с десятичной точкой, например %1; %2</translation>
    </message>
    <message>
        <source>Numbers are written with a decimal comma here, as in %1; %2</source>
        <translation>Числа здесь пишутся с десятичной запятой, например %1; %2</translation>
    </message>
    <message>
        <source>Numbers are written with the decimal separator &apos;%1&apos; here, as in %2; %3</source>
        <translation>Числа здесь пишутся с десятичным разделителем «%1», например %2; %3</translation>
    </message>
    <message>
        <source>the locale (LC_NUMERIC) decides this.</source>
        <translation>так задано в локали (LC_NUMERIC).</translation>
    </message>
    <message>
        <source>the browser&apos;s preferred language decides this.</source>
        <translation>так задано предпочитаемым языком браузера.</translation>
    </message>
    <message>
        <source>the Regional format of the Region settings decides this.</source>
        <translation>так задано в параметре «Формат региона» раздела «Регион».</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>Cannot append to %1</source>
        <translation>Не удаётся дописать в %1</translation>
    </message>
    <message>
        <source>Cannot write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>another program has kept it locked for %1 s</source>
        <translation>другая программа держит его заблокированным уже %1 с</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Это каталог</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Это не каталог</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>На устройстве не осталось свободного места</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Нет такого устройства или адреса</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Канал разорван</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Field %1 does not have a corresponding component</source>
        <translation>Для поля %1 нет соответствующего компонента</translation>
    </message>
    <message>
        <source>Invalid OnClick handler %1 for %2</source>
        <translation>Недопустимый обработчик OnClick %1 для %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Right button: menu; Ctrl+K: convergence chart</source>
        <translation>Правая кнопка: меню; Ctrl+K: график сходимости</translation>
    </message>
    <message>
        <source>Convergence…</source>
        <translation>Сходимость…</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>График</translation>
    </message>
    <message>
        <source>The plot: the root (0, 0) as a red pixel in the middle and each new point as a black pixel; it shows x and y from -0.2 to 0.2.</source>
        <translation>График: корень (0, 0) — красный пиксель в центре, каждая новая точка — чёрный пиксель; показаны x и y от -0,2 до 0,2.</translation>
    </message>
    <message>
        <source>P1 x</source>
        <translation>P1 x</translation>
    </message>
    <message>
        <source>x of P1, the first (oldest) vertex of the starting triangle</source>
        <translation>x точки P1, первой (самой старой) вершины начального треугольника</translation>
    </message>
    <message>
        <source>P1 y</source>
        <translation>P1 y</translation>
    </message>
    <message>
        <source>y of P1, the first (oldest) vertex of the starting triangle</source>
        <translation>y точки P1, первой (самой старой) вершины начального треугольника</translation>
    </message>
    <message>
        <source>P2 x</source>
        <translation>P2 x</translation>
    </message>
    <message>
        <source>x of P2, the second vertex of the starting triangle</source>
        <translation>x точки P2, второй вершины начального треугольника</translation>
    </message>
    <message>
        <source>P2 y</source>
        <translation>P2 y</translation>
    </message>
    <message>
        <source>y of P2, the second vertex of the starting triangle</source>
        <translation>y точки P2, второй вершины начального треугольника</translation>
    </message>
    <message>
        <source>P3 x</source>
        <translation>P3 x</translation>
    </message>
    <message>
        <source>x of P3, the third (newest) vertex of the starting triangle</source>
        <translation>x точки P3, третьей (самой новой) вершины начального треугольника</translation>
    </message>
    <message>
        <source>P3 y</source>
        <translation>P3 y</translation>
    </message>
    <message>
        <source>y of P3, the third (newest) vertex of the starting triangle</source>
        <translation>y точки P3, третьей (самой новой) вершины начального треугольника</translation>
    </message>
    <message>
        <source>Button1: run</source>
        <translation>Button1: запуск</translation>
    </message>
    <message>
        <source>Runs 20 iterations from the triangle in the six fields above, appends them to result.txt and plots each new point</source>
        <translation>Выполняет 20 итераций от треугольника из шести полей выше, дописывает их в result.txt и отмечает каждую новую точку на графике</translation>
    </message>
    <message>
        <source>New point x</source>
        <translation>Новая точка x</translation>
    </message>
    <message>
        <source>x of the newest point, the common zero of the two planes of the last iteration</source>
        <translation>x самой новой точки, общего нуля двух плоскостей последней итерации</translation>
    </message>
    <message>
        <source>New point y</source>
        <translation>Новая точка y</translation>
    </message>
    <message>
        <source>y of the newest point, the common zero of the two planes of the last iteration</source>
        <translation>y самой новой точки, общего нуля двух плоскостей последней итерации</translation>
    </message>
    <message>
        <source>Triangle area (SqT)</source>
        <translation>Площадь треугольника (SqT)</translation>
    </message>
    <message>
        <source>SqT: the area of the last iteration&apos;s triangle</source>
        <translation>SqT: площадь треугольника последней итерации</translation>
    </message>
    <message>
        <source>Longest side squared (Sq)</source>
        <translation>Квадрат самой длинной стороны (Sq)</translation>
    </message>
    <message>
        <source>Sq: the square of the longest side of the last iteration&apos;s triangle</source>
        <translation>Sq: квадрат самой длинной стороны треугольника последней итерации</translation>
    </message>
    <message>
        <source>Save plot as</source>
        <translation>Сохранить график как</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>plot.png</source>
        <translation>график.png</translation>
    </message>
    <message>
        <source>No point has been drawn yet.</source>
        <translation>Пока не нарисовано ни одной точки.</translation>
    </message>
    <message>
        <source>New point: x = %1; y = %2. Triangle area (SqT): %3. Longest side squared (Sq): %4.</source>
        <translation>Новая точка: x = %1; y = %2. Площадь треугольника (SqT): %3. Квадрат самой длинной стороны (Sq): %4.</translation>
    </message>
    <message>
        <source>Newest point: x = %1; y = %2; at pixel column %3, row %4.</source>
        <translation>Последняя точка: x = %1; y = %2; пиксель в столбце %3, строке %4.</translation>
    </message>
    <message>
        <source>Newest point: x = %1; y = %2; outside the plot.</source>
        <translation>Последняя точка: x = %1; y = %2; вне графика.</translation>
    </message>
    <message>
        <source>Copy plot</source>
        <translation>Копировать график</translation>
    </message>
    <message>
        <source>Save plot as…</source>
        <translation>Сохранить график как…</translation>
    </message>
    <message>
        <source>No click has run yet: the field shows its name, not a value.</source>
        <translation>Ещё не было ни одного нажатия: поле показывает своё имя, а не значение.</translation>
    </message>
    <message>
        <source>result.txt is in the folder %1.</source>
        <translation>result.txt находится в папке %1.</translation>
    </message>
</context>
<context>
    <name>TImage</name>
    <message>
        <source>The picture cannot be saved as %1: %2</source>
        <translation>Не удаётся сохранить изображение как %1: %2</translation>
    </message>
    <message>
        <source>The browser lets a page copy a picture only when the page comes from https or from this computer.</source>
        <translation>Браузер разрешает странице копировать изображение, только если страница открыта по https или с этого компьютера.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>trisecant: the fields of the starting triangle, Button1, the four fields of the newest point and its measures, and the plot</source>
        <translation>trisecant: поля начального треугольника, Button1, четыре поля новейшей точки и её мер и график</translation>
    </message>
    <message>
        <source>Link to this triangle</source>
        <translation>Ссылка на этот треугольник</translation>
    </message>
    <message>
        <source>The link to this triangle is on the clipboard.</source>
        <translation>Ссылка на этот треугольник скопирована в буфер обмена.</translation>
    </message>
    <message>
        <source>The link to this triangle: %1</source>
        <translation>Ссылка на этот треугольник: %1</translation>
    </message>
    <message>
        <source>Not read from the link: %1. A vertex is two numbers x,y with a decimal point, as in P1=0.5,0.3.</source>
        <translation>Не прочитано из ссылки: %1. Вершина — это два числа x,y с десятичной точкой, как в P1=0.5,0.3.</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>Программа загружается…</translation>
    </message>
    <message>
        <source>Starting the program…</source>
        <translation>Программа запускается…</translation>
    </message>
    <message>
        <source>The program could not be loaded: %1</source>
        <translation>Не удалось загрузить программу: %1</translation>
    </message>
    <message>
        <source>This browser cannot run the program: it has no WebAssembly.</source>
        <translation>Этот браузер не может запустить программу: в нём нет WebAssembly.</translation>
    </message>
    <message>
        <source>This browser cannot show the program: WebGL is switched off or missing.</source>
        <translation>Этот браузер не может показать программу: WebGL выключен или отсутствует.</translation>
    </message>
    <message>
        <source>Download result.txt</source>
        <translation>Скачать result.txt</translation>
    </message>
    <message>
        <source>Delete result.txt</source>
        <translation>Удалить result.txt</translation>
    </message>
    <message>
        <source>Empty result.txt? Every block in it is then lost.</source>
        <translation>Очистить result.txt? Все блоки в нём будут потеряны.</translation>
    </message>
    <message>
        <source>This browser may clear result.txt with the site&apos;s data when it needs room: download what you want to keep.</source>
        <translation>Этот браузер может удалить result.txt вместе с данными сайта, когда ему нужно место: скачайте то, что хотите сохранить.</translation>
    </message>
    <message>
        <source>A new version of this page is ready.</source>
        <translation>Новая версия этой страницы готова.</translation>
    </message>
    <message>
        <source>Use the new version</source>
        <translation>Перейти на новую версию</translation>
    </message>
</context>
<context>
    <name>StoredFiles</name>
    <message>
        <source>the browser&apos;s storage for this page is full</source>
        <translation>хранилище браузера для этой страницы заполнено</translation>
    </message>
    <message>
        <source>the browser does not let this page store files (%1)</source>
        <translation>браузер не разрешает этой странице сохранять файлы (%1)</translation>
    </message>
</context>
<context>
    <name>Convergence</name>
    <message>
        <source>error</source>
        <translation>погрешность</translation>
    </message>
    <message>
        <source>distance from (-1, -1)</source>
        <translation>расстояние до (-1, -1)</translation>
    </message>
    <message>
        <source>rotation step (povorot)</source>
        <translation>шаг поворота (povorot)</translation>
    </message>
    <message>
        <source>iteration</source>
        <translation>итерация</translation>
    </message>
    <message>
        <source>Convergence — trisecant</source>
        <translation>Сходимость — trisecant</translation>
    </message>
    <message>
        <source>Convergence chart</source>
        <translation>График сходимости</translation>
    </message>
    <message>
        <source>Copy chart</source>
        <translation>Копировать график сходимости</translation>
    </message>
    <message>
        <source>Save chart as…</source>
        <translation>Сохранить график сходимости как…</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>Сохранить график сходимости как</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>convergence.png</source>
        <translation>сходимость.png</translation>
    </message>
    <message>
        <source>error (distance from (0, 0))</source>
        <translation>погрешность (расстояние до (0, 0))</translation>
    </message>
    <message>
        <source>SqT (triangle area)</source>
        <translation>SqT (площадь треугольника)</translation>
    </message>
    <message>
        <source>Sq (longest side squared)</source>
        <translation>Sq (квадрат самой длинной стороны)</translation>
    </message>
    <message>
        <source>Nothing to show yet: click Button1 to run the method.</source>
        <translation>Пока нечего показать: нажмите Button1, чтобы выполнить метод.</translation>
    </message>
    <message>
        <source>observed order p ≈ %1, the only estimate, from the distances from (-1, -1) below %5 in iterations %2, %3 and %4</source>
        <translation>наблюдаемый порядок p ≈ %1, единственная оценка, по расстояниям до (-1, -1) меньше %5 в итерациях %2, %3 и %4</translation>
    </message>
    <message>
        <source>observed order p ≈ %1, the only estimate, from the errors below %5 in iterations %2, %3 and %4</source>
        <translation>наблюдаемый порядок p ≈ %1, единственная оценка, по погрешностям меньше %5 в итерациях %2, %3 и %4</translation>
    </message>
    <message>
        <source>observed order p ≈ %1, the median of %2 estimates from the distances from (-1, -1) below %3 in iterations %4 to %5, ranging from %6 to %7</source>
        <translation>наблюдаемый порядок p ≈ %1, медиана %2 оценок по расстояниям до (-1, -1) меньше %3 в итерациях с %4 по %5, разброс от %6 до %7</translation>
    </message>
    <message>
        <source>observed order p ≈ %1, the median of %2 estimates from the errors below %3 in iterations %4 to %5, ranging from %6 to %7</source>
        <translation>наблюдаемый порядок p ≈ %1, медиана %2 оценок по погрешностям меньше %3 в итерациях с %4 по %5, разброс от %6 до %7</translation>
    </message>
    <message>
        <source>No order can be read from this run: fewer than three consecutive iterations without a rotation step have a finite, non-zero error</source>
        <translation>По этому расчёту порядок определить нельзя: менее трёх идущих подряд итераций без шага поворота имеют конечную ненулевую погрешность</translation>
    </message>
    <message>
        <source>No order can be read from this run: in no three consecutive iterations without a rotation step does the error fall, so the run does not converge</source>
        <translation>По этому расчёту порядок определить нельзя: ни в каких трёх идущих подряд итерациях без шага поворота погрешность не убывает, значит, расчёт не сходится</translation>
    </message>
    <message>
        <source>No order can be read from this run: its errors never fall below %1 in three consecutive iterations without a rotation step, so it does not reach the phase where the order shows</source>
        <translation>По этому расчёту порядок определить нельзя: его погрешности ни в каких трёх идущих подряд итерациях без шага поворота не становятся меньше %1, значит, он не доходит до фазы, в которой виден порядок</translation>
    </message>
    <message>
        <source>No order can be read from this run: below %1 its errors reach the rounding level in fewer than three iterations without a rotation step</source>
        <translation>По этому расчёту порядок определить нельзя: ниже %1 его погрешности достигают уровня округления менее чем за три итерации без шага поворота</translation>
    </message>
    <message>
        <source>For reference, the theoretical order of this secant method with three points is about %1, the real root of t³ = t² + 1.</source>
        <translation>Для сравнения: теоретический порядок этого метода секущих с тремя точками около %1, это действительный корень уравнения t³ = t² + 1.</translation>
    </message>
    <message>
        <source>Starting triangle: P1 (%1; %2), P2 (%3; %4), P3 (%5; %6).</source>
        <translation>Начальный треугольник: P1 (%1; %2), P2 (%3; %4), P3 (%5; %6).</translation>
    </message>
    <message>
        <source>The run approaches neither root.</source>
        <translation>Расчёт не приближается ни к одному из корней.</translation>
    </message>
    <message>
        <source>The run approaches the other root %1: its error from (0, 0) stays near %2, and the chart also shows its distance from %1.</source>
        <translation>Расчёт приближается к другому корню %1: его погрешность относительно (0, 0) остаётся около %2, поэтому график показывает и расстояние до %1.</translation>
    </message>
    <message>
        <source>The run approaches the root %1.</source>
        <translation>Расчёт приближается к корню %1.</translation>
    </message>
    <message>
        <source>Convergence chart: the error of each iteration of the last click on a log scale.</source>
        <translation>График сходимости: погрешность каждой итерации последнего нажатия в логарифмическом масштабе.</translation>
    </message>
    <message>
        <source>Last error: %1.</source>
        <translation>Последняя погрешность: %1.</translation>
    </message>
    <message>
        <source>Iteration %1</source>
        <translation>Итерация %1</translation>
    </message>
    <message>
        <source>rotation step</source>
        <translation>шаг поворота</translation>
    </message>
    <message>
        <source>Left and Right arrows go from iteration to iteration, Home and End to the first and last.</source>
        <translation>Стрелки влево и вправо переходят от итерации к итерации, Home и End — к первой и последней.</translation>
    </message>
    <message>
        <source>Iteration %1 of %2, a rotation step:</source>
        <translation>Итерация %1 из %2, шаг поворота:</translation>
    </message>
    <message>
        <source>Iteration %1 of %2, no rotation step:</source>
        <translation>Итерация %1 из %2, без шага поворота:</translation>
    </message>
    <message>
        <source>error %1;</source>
        <translation>погрешность %1;</translation>
    </message>
    <message>
        <source>distance from (-1, -1) %1;</source>
        <translation>расстояние до (-1, -1) %1;</translation>
    </message>
    <message>
        <source>SqT %1; Sq %2.</source>
        <translation>SqT %1; Sq %2.</translation>
    </message>
</context>
</TS>
