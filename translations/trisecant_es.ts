<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>EConvertError</name>
    <message>
        <source>The field is empty: type a number, as in %1.</source>
        <translation>El campo está vacío: escriba un número, como %1.</translation>
    </message>
    <message>
        <source>The field %1 is empty: type a number, as in %2.</source>
        <translation>El campo %1 está vacío: escriba un número, como %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>«%1» no es un valor de coma flotante válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in the field %2 is not a valid floating point value.</source>
        <translation>«%1» en el campo %2 no es un valor de coma flotante válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of the range of a floating point value.</source>
        <translation>«%1» está fuera del rango de un valor de coma flotante.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in the field %2 is out of the range of a floating point value.</source>
        <translation>«%1» en el campo %2 está fuera del rango de un valor de coma flotante.</translation>
    </message>
    <message>
        <source>Numbers here are 0 or range in size from about %1 to %2.</source>
        <translation>Aquí los números son 0 o tienen un valor absoluto de entre aproximadamente %1 y %2.</translation>
    </message>
    <message>
        <source>Numbers are written with a decimal point here, as in %1; %2</source>
        <translation>Aquí los números se escriben con punto decimal, como %1; %2</translation>
    </message>
    <message>
        <source>Numbers are written with a decimal comma here, as in %1; %2</source>
        <translation>Aquí los números se escriben con coma decimal, como %1; %2</translation>
    </message>
    <message>
        <source>Numbers are written with the decimal separator &apos;%1&apos; here, as in %2; %3</source>
        <translation>Aquí los números se escriben con el separador decimal «%1», como %2; %3</translation>
    </message>
    <message>
        <source>the locale (LC_NUMERIC) decides this.</source>
        <translation>lo determina la configuración regional (LC_NUMERIC).</translation>
    </message>
    <message>
        <source>the browser&apos;s preferred language decides this.</source>
        <translation>lo determina el idioma preferido del navegador.</translation>
    </message>
    <message>
        <source>the Regional format of the Region settings decides this.</source>
        <translation>lo determina el «Formato regional» de la configuración «Región».</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>Cannot append to %1</source>
        <translation>No se puede añadir a %1</translation>
    </message>
    <message>
        <source>Cannot write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>another program has kept it locked for %1 s</source>
        <translation>otro programa lo mantiene bloqueado desde hace %1 s</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o el directorio</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es un directorio</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Se ha superado la cuota de disco</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>El archivo es demasiado grande</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>No existe el dispositivo o la dirección</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Tubería rota</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Field %1 does not have a corresponding component</source>
        <translation>El campo %1 no tiene un componente correspondiente</translation>
    </message>
    <message>
        <source>Invalid OnClick handler %1 for %2</source>
        <translation>Manejador OnClick %1 no válido para %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Right button: menu; Ctrl+K: convergence chart</source>
        <translation>Botón derecho: menú; Ctrl+K: gráfica de convergencia</translation>
    </message>
    <message>
        <source>Convergence…</source>
        <translation>Convergencia…</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>The plot: the root (0, 0) as a red pixel in the middle and each new point as a black pixel; it shows x and y from -0.2 to 0.2.</source>
        <translation>La gráfica: la raíz (0, 0) como un píxel rojo en el centro y cada punto nuevo como un píxel negro; muestra x e y de -0,2 a 0,2.</translation>
    </message>
    <message>
        <source>P1 x</source>
        <translation>P1 x</translation>
    </message>
    <message>
        <source>x of P1, the first (oldest) vertex of the starting triangle</source>
        <translation>x de P1, el primer vértice (el más antiguo) del triángulo inicial</translation>
    </message>
    <message>
        <source>P1 y</source>
        <translation>P1 y</translation>
    </message>
    <message>
        <source>y of P1, the first (oldest) vertex of the starting triangle</source>
        <translation>y de P1, el primer vértice (el más antiguo) del triángulo inicial</translation>
    </message>
    <message>
        <source>P2 x</source>
        <translation>P2 x</translation>
    </message>
    <message>
        <source>x of P2, the second vertex of the starting triangle</source>
        <translation>x de P2, el segundo vértice del triángulo inicial</translation>
    </message>
    <message>
        <source>P2 y</source>
        <translation>P2 y</translation>
    </message>
    <message>
        <source>y of P2, the second vertex of the starting triangle</source>
        <translation>y de P2, el segundo vértice del triángulo inicial</translation>
    </message>
    <message>
        <source>P3 x</source>
        <translation>P3 x</translation>
    </message>
    <message>
        <source>x of P3, the third (newest) vertex of the starting triangle</source>
        <translation>x de P3, el tercer vértice (el más reciente) del triángulo inicial</translation>
    </message>
    <message>
        <source>P3 y</source>
        <translation>P3 y</translation>
    </message>
    <message>
        <source>y of P3, the third (newest) vertex of the starting triangle</source>
        <translation>y de P3, el tercer vértice (el más reciente) del triángulo inicial</translation>
    </message>
    <message>
        <source>Button1: run</source>
        <translation>Button1: ejecutar</translation>
    </message>
    <message>
        <source>Runs 20 iterations from the triangle in the six fields above, appends them to result.txt and plots each new point</source>
        <translation>Ejecuta 20 iteraciones a partir del triángulo de los seis campos de arriba, las añade a result.txt y dibuja cada punto nuevo</translation>
    </message>
    <message>
        <source>New point x</source>
        <translation>Punto nuevo x</translation>
    </message>
    <message>
        <source>x of the newest point, the common zero of the two planes of the last iteration</source>
        <translation>x del punto más reciente, el cero común de los dos planos de la última iteración</translation>
    </message>
    <message>
        <source>New point y</source>
        <translation>Punto nuevo y</translation>
    </message>
    <message>
        <source>y of the newest point, the common zero of the two planes of the last iteration</source>
        <translation>y del punto más reciente, el cero común de los dos planos de la última iteración</translation>
    </message>
    <message>
        <source>Triangle area (SqT)</source>
        <translation>Área del triángulo (SqT)</translation>
    </message>
    <message>
        <source>SqT: the area of the last iteration&apos;s triangle</source>
        <translation>SqT: el área del triángulo de la última iteración</translation>
    </message>
    <message>
        <source>Longest side squared (Sq)</source>
        <translation>Lado más largo al cuadrado (Sq)</translation>
    </message>
    <message>
        <source>Sq: the square of the longest side of the last iteration&apos;s triangle</source>
        <translation>Sq: el cuadrado del lado más largo del triángulo de la última iteración</translation>
    </message>
    <message>
        <source>Save plot as</source>
        <translation>Guardar gráfica como</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>plot.png</source>
        <translation>grafica.png</translation>
    </message>
    <message>
        <source>No point has been drawn yet.</source>
        <translation>Aún no se ha dibujado ningún punto.</translation>
    </message>
    <message>
        <source>New point: x = %1; y = %2. Triangle area (SqT): %3. Longest side squared (Sq): %4.</source>
        <translation>Punto nuevo: x = %1; y = %2. Área del triángulo (SqT): %3. Lado más largo al cuadrado (Sq): %4.</translation>
    </message>
    <message>
        <source>Newest point: x = %1; y = %2; at pixel column %3, row %4.</source>
        <translation>Punto más reciente: x = %1; y = %2; en la columna de píxeles %3, fila %4.</translation>
    </message>
    <message>
        <source>Newest point: x = %1; y = %2; outside the plot.</source>
        <translation>Punto más reciente: x = %1; y = %2; fuera de la gráfica.</translation>
    </message>
    <message>
        <source>Copy plot</source>
        <translation>Copiar gráfica</translation>
    </message>
    <message>
        <source>Save plot as…</source>
        <translation>Guardar gráfica como…</translation>
    </message>
    <message>
        <source>No click has run yet: the field shows its name, not a value.</source>
        <translation>Todavía no se ha hecho ningún clic: el campo muestra su nombre, no un valor.</translation>
    </message>
    <message>
        <source>result.txt is in the folder %1.</source>
        <translation>result.txt está en la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>TImage</name>
    <message>
        <source>The picture cannot be saved as %1: %2</source>
        <translation>No se puede guardar la imagen como %1: %2</translation>
    </message>
    <message>
        <source>The browser lets a page copy a picture only when the page comes from https or from this computer.</source>
        <translation>El navegador solo deja que una página copie una imagen cuando la página viene de https o de este ordenador.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>trisecant: the fields of the starting triangle, Button1, the four fields of the newest point and its measures, and the plot</source>
        <translation>trisecant: los campos del triángulo inicial, Button1, los cuatro campos del punto más reciente y sus medidas, y el gráfico</translation>
    </message>
    <message>
        <source>Link to this triangle</source>
        <translation>Enlace a este triángulo</translation>
    </message>
    <message>
        <source>The link to this triangle is on the clipboard.</source>
        <translation>El enlace a este triángulo está en el portapapeles.</translation>
    </message>
    <message>
        <source>The link to this triangle: %1</source>
        <translation>El enlace a este triángulo: %1</translation>
    </message>
    <message>
        <source>Not read from the link: %1. A vertex is two numbers x,y with a decimal point, as in P1=0.5,0.3.</source>
        <translation>No se leyó del enlace: %1. Un vértice son dos números x,y con punto decimal, como en P1=0.5,0.3.</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>Cargando el programa…</translation>
    </message>
    <message>
        <source>Starting the program…</source>
        <translation>Iniciando el programa…</translation>
    </message>
    <message>
        <source>The program could not be loaded: %1</source>
        <translation>No se pudo cargar el programa: %1</translation>
    </message>
    <message>
        <source>This browser cannot run the program: it has no WebAssembly.</source>
        <translation>Este navegador no puede ejecutar el programa: no tiene WebAssembly.</translation>
    </message>
    <message>
        <source>This browser cannot show the program: WebGL is switched off or missing.</source>
        <translation>Este navegador no puede mostrar el programa: WebGL está desactivado o no existe.</translation>
    </message>
    <message>
        <source>Download result.txt</source>
        <translation>Descargar result.txt</translation>
    </message>
    <message>
        <source>Delete result.txt</source>
        <translation>Borrar result.txt</translation>
    </message>
    <message>
        <source>Empty result.txt? Every block in it is then lost.</source>
        <translation>¿Vaciar result.txt? Todos sus bloques se perderán.</translation>
    </message>
    <message>
        <source>This browser may clear result.txt with the site&apos;s data when it needs room: download what you want to keep.</source>
        <translation>Este navegador puede borrar result.txt con los datos del sitio cuando necesite espacio: descargue lo que quiera conservar.</translation>
    </message>
    <message>
        <source>A new version of this page is ready.</source>
        <translation>Hay una nueva versión de esta página lista.</translation>
    </message>
    <message>
        <source>Use the new version</source>
        <translation>Usar la nueva versión</translation>
    </message>
</context>
<context>
    <name>StoredFiles</name>
    <message>
        <source>the browser&apos;s storage for this page is full</source>
        <translation>el almacenamiento del navegador para esta página está lleno</translation>
    </message>
    <message>
        <source>the browser does not let this page store files (%1)</source>
        <translation>el navegador no deja que esta página guarde archivos (%1)</translation>
    </message>
</context>
<context>
    <name>Convergence</name>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>distance from (-1, -1)</source>
        <translation>distancia a (-1, -1)</translation>
    </message>
    <message>
        <source>rotation step (povorot)</source>
        <translation>paso de giro (povorot)</translation>
    </message>
    <message>
        <source>iteration</source>
        <translation>iteración</translation>
    </message>
    <message>
        <source>Convergence — trisecant</source>
        <translation>Convergencia — trisecant</translation>
    </message>
    <message>
        <source>Convergence chart</source>
        <translation>Gráfica de convergencia</translation>
    </message>
    <message>
        <source>Copy chart</source>
        <translation>Copiar gráfica de convergencia</translation>
    </message>
    <message>
        <source>Save chart as…</source>
        <translation>Guardar gráfica de convergencia como…</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>Guardar gráfica de convergencia como</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>convergence.png</source>
        <translation>convergencia.png</translation>
    </message>
    <message>
        <source>error (distance from (0, 0))</source>
        <translation>error (distancia a (0, 0))</translation>
    </message>
    <message>
        <source>SqT (triangle area)</source>
        <translation>SqT (área del triángulo)</translation>
    </message>
    <message>
        <source>Sq (longest side squared)</source>
        <translation>Sq (cuadrado del lado más largo)</translation>
    </message>
    <message>
        <source>Nothing to show yet: click Button1 to run the method.</source>
        <translation>Aún no hay nada que mostrar: haga clic en Button1 para ejecutar el método.</translation>
    </message>
    <message>
        <source>observed order p ≈ %1, the only estimate, from the distances from (-1, -1) below %5 in iterations %2, %3 and %4</source>
        <translation>orden observado p ≈ %1, la única estimación, a partir de las distancias a (-1, -1) por debajo de %5 en las iteraciones %2, %3 y %4</translation>
    </message>
    <message>
        <source>observed order p ≈ %1, the only estimate, from the errors below %5 in iterations %2, %3 and %4</source>
        <translation>orden observado p ≈ %1, la única estimación, a partir de los errores por debajo de %5 en las iteraciones %2, %3 y %4</translation>
    </message>
    <message>
        <source>observed order p ≈ %1, the median of %2 estimates from the distances from (-1, -1) below %3 in iterations %4 to %5, ranging from %6 to %7</source>
        <translation>orden observado p ≈ %1, la mediana de %2 estimaciones a partir de las distancias a (-1, -1) por debajo de %3 en las iteraciones %4 a %5, entre %6 y %7</translation>
    </message>
    <message>
        <source>observed order p ≈ %1, the median of %2 estimates from the errors below %3 in iterations %4 to %5, ranging from %6 to %7</source>
        <translation>orden observado p ≈ %1, la mediana de %2 estimaciones a partir de los errores por debajo de %3 en las iteraciones %4 a %5, entre %6 y %7</translation>
    </message>
    <message>
        <source>No order can be read from this run: fewer than three consecutive iterations without a rotation step have a finite, non-zero error</source>
        <translation>No se puede leer ningún orden de esta ejecución: menos de tres iteraciones consecutivas sin paso de giro tienen un error finito y distinto de cero</translation>
    </message>
    <message>
        <source>No order can be read from this run: in no three consecutive iterations without a rotation step does the error fall, so the run does not converge</source>
        <translation>No se puede leer ningún orden de esta ejecución: en ninguna terna de iteraciones consecutivas sin paso de giro disminuye el error, así que la ejecución no converge</translation>
    </message>
    <message>
        <source>No order can be read from this run: its errors never fall below %1 in three consecutive iterations without a rotation step, so it does not reach the phase where the order shows</source>
        <translation>No se puede leer ningún orden de esta ejecución: sus errores nunca bajan de %1 en tres iteraciones consecutivas sin paso de giro, así que no llega a la fase en la que se ve el orden</translation>
    </message>
    <message>
        <source>No order can be read from this run: below %1 its errors reach the rounding level in fewer than three iterations without a rotation step</source>
        <translation>No se puede leer ningún orden de esta ejecución: por debajo de %1 sus errores llegan al nivel de redondeo en menos de tres iteraciones sin paso de giro</translation>
    </message>
    <message>
        <source>For reference, the theoretical order of this secant method with three points is about %1, the real root of t³ = t² + 1.</source>
        <translation>Como referencia, el orden teórico de este método de la secante con tres puntos es de unos %1, la raíz real de t³ = t² + 1.</translation>
    </message>
    <message>
        <source>Starting triangle: P1 (%1; %2), P2 (%3; %4), P3 (%5; %6).</source>
        <translation>Triángulo inicial: P1 (%1; %2), P2 (%3; %4), P3 (%5; %6).</translation>
    </message>
    <message>
        <source>The run approaches neither root.</source>
        <translation>La ejecución no se acerca a ninguna de las dos raíces.</translation>
    </message>
    <message>
        <source>The run approaches the other root %1: its error from (0, 0) stays near %2, and the chart also shows its distance from %1.</source>
        <translation>La ejecución se acerca a la otra raíz %1: su error respecto a (0, 0) se queda cerca de %2, y la gráfica muestra también su distancia a %1.</translation>
    </message>
    <message>
        <source>The run approaches the root %1.</source>
        <translation>La ejecución se acerca a la raíz %1.</translation>
    </message>
    <message>
        <source>Convergence chart: the error of each iteration of the last click on a log scale.</source>
        <translation>Gráfica de convergencia: el error de cada iteración del último clic en escala logarítmica.</translation>
    </message>
    <message>
        <source>Last error: %1.</source>
        <translation>Último error: %1.</translation>
    </message>
    <message>
        <source>Iteration %1</source>
        <translation>Iteración %1</translation>
    </message>
    <message>
        <source>rotation step</source>
        <translation>paso de giro</translation>
    </message>
    <message>
        <source>Left and Right arrows go from iteration to iteration, Home and End to the first and last.</source>
        <translation>Las flechas izquierda y derecha van de iteración en iteración, Inicio y Fin a la primera y la última.</translation>
    </message>
    <message>
        <source>Iteration %1 of %2, a rotation step:</source>
        <translation>Iteración %1 de %2, un paso de giro:</translation>
    </message>
    <message>
        <source>Iteration %1 of %2, no rotation step:</source>
        <translation>Iteración %1 de %2, sin paso de giro:</translation>
    </message>
    <message>
        <source>error %1;</source>
        <translation>error %1;</translation>
    </message>
    <message>
        <source>distance from (-1, -1) %1;</source>
        <translation>distancia a (-1, -1) %1;</translation>
    </message>
    <message>
        <source>SqT %1; Sq %2.</source>
        <translation>SqT %1; Sq %2.</translation>
    </message>
</context>
</TS>
