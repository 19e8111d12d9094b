<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>EConvertError</name>
    <message>
        <source>The field is empty: type a number, as in %1.</source>
        <translation>Das Feld ist leer: Geben Sie eine Zahl ein, etwa %1.</translation>
    </message>
    <message>
        <source>The field %1 is empty: type a number, as in %2.</source>
        <translation>Das Feld %1 ist leer: Geben Sie eine Zahl ein, etwa %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in the field %2 is not a valid floating point value.</source>
        <translation>„%1“ im Feld %2 ist keine gültige Gleitkommazahl.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of the range of a floating point value.</source>
        <translation>„%1“ liegt außerhalb des Bereichs einer Gleitkommazahl.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in the field %2 is out of the range of a floating point value.</source>
        <translation>„%1“ im Feld %2 liegt außerhalb des Bereichs einer Gleitkommazahl.</translation>
    </message>
    <message>
        <source>Numbers here are 0 or range in size from about %1 to %2.</source>
        <translation>Zahlen sind hier 0 oder haben einen Betrag von etwa %1 bis %2.</translation>
    </message>
    <message>
        <source>Numbers are written with a decimal point here, as in %1; %2</source>
        <translation>Zahlen werden hier mit einem Dezimalpunkt geschrieben, etwa %1; %2</translation>
    </message>
    <message>
        <source>Numbers are written with a decimal comma here, as in %1; %2</source>
        <translation>Zahlen werden hier mit einem Dezimalkomma geschrieben, etwa %1; %2</translation>
    </message>
    <message>
        <source>Numbers are written with the decimal separator &apos;%1&apos; here, as in %2; %3</source>
        <translation>Zahlen werden hier mit dem Dezimaltrennzeichen „%1“ geschrieben, etwa %2; %3</translation>
    </message>
    <message>
        <source>the locale (LC_NUMERIC) decides this.</source>
        <translation>das legt die Locale (LC_NUMERIC) fest.</translation>
    </message>
    <message>
        <source>the browser&apos;s preferred language decides this.</source>
        <translation>das legt die bevorzugte Sprache des Browsers fest.</translation>
    </message>
    <message>
        <source>the Regional format of the Region settings decides this.</source>
        <translation>das legt „Regionales Format“ in den Einstellungen „Region“ fest.</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>Cannot append to %1</source>
        <translation>An %1 kann nicht angefügt werden</translation>
    </message>
    <message>
        <source>Cannot write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>another program has kept it locked for %1 s</source>
        <translation>ein anderes Programm hält sie seit %1 s gesperrt</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Platz mehr frei</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Das Speicherkontingent ist überschritten</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Kein solches Gerät und keine solche Adresse</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Die Gegenseite der Pipe ist geschlossen</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Field %1 does not have a corresponding component</source>
        <translation>Zum Feld %1 gibt es keine passende Komponente</translation>
    </message>
    <message>
        <source>Invalid OnClick handler %1 for %2</source>
        <translation>Ungültiger OnClick-Handler %1 für %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Right button: menu; Ctrl+K: convergence chart</source>
        <translation>Rechte Maustaste: Menü; Strg+K: Konvergenzdiagramm</translation>
    </message>
    <message>
        <source>Convergence…</source>
        <translation>Konvergenz…</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>The plot: the root (0, 0) as a red pixel in the middle and each new point as a black pixel; it shows x and y from -0.2 to 0.2.</source>
        <translation>Das Diagramm: die Nullstelle (0, 0) als roter Pixel in der Mitte und jeder neue Punkt als schwarzer Pixel; es zeigt x und y von -0,2 bis 0,2.</translation>
    </message>
    <message>
        <source>P1 x</source>
        <translation>P1 x</translation>
    </message>
    <message>
        <source>x of P1, the first (oldest) vertex of the starting triangle</source>
        <translation>x von P1, der ersten (ältesten) Ecke des Startdreiecks</translation>
    </message>
    <message>
        <source>P1 y</source>
        <translation>P1 y</translation>
    </message>
    <message>
        <source>y of P1, the first (oldest) vertex of the starting triangle</source>
        <translation>y von P1, der ersten (ältesten) Ecke des Startdreiecks</translation>
    </message>
    <message>
        <source>P2 x</source>
        <translation>P2 x</translation>
    </message>
    <message>
        <source>x of P2, the second vertex of the starting triangle</source>
        <translation>x von P2, der zweiten Ecke des Startdreiecks</translation>
    </message>
    <message>
        <source>P2 y</source>
        <translation>P2 y</translation>
    </message>
    <message>
        <source>y of P2, the second vertex of the starting triangle</source>
        <translation>y von P2, der zweiten Ecke des Startdreiecks</translation>
    </message>
    <message>
        <source>P3 x</source>
        <translation>P3 x</translation>
    </message>
    <message>
        <source>x of P3, the third (newest) vertex of the starting triangle</source>
        <translation>x von P3, der dritten (neuesten) Ecke des Startdreiecks</translation>
    </message>
    <message>
        <source>P3 y</source>
        <translation>P3 y</translation>
    </message>
    <message>
        <source>y of P3, the third (newest) vertex of the starting triangle</source>
        <translation>y von P3, der dritten (neuesten) Ecke des Startdreiecks</translation>
    </message>
    <message>
        <source>Button1: run</source>
        <translation>Button1: ausführen</translation>
    </message>
    <message>
        <source>Runs 20 iterations from the triangle in the six fields above, appends them to result.txt and plots each new point</source>
        <translation>Führt 20 Iterationen vom Dreieck in den sechs Feldern darüber aus, hängt sie an result.txt an und zeichnet jeden neuen Punkt ein</translation>
    </message>
    <message>
        <source>New point x</source>
        <translation>Neuer Punkt x</translation>
    </message>
    <message>
        <source>x of the newest point, the common zero of the two planes of the last iteration</source>
        <translation>x des neuesten Punkts, der gemeinsamen Nullstelle der beiden Ebenen der letzten Iteration</translation>
    </message>
    <message>
        <source>New point y</source>
        <translation>Neuer Punkt y</translation>
    </message>
    <message>
        <source>y of the newest point, the common zero of the two planes of the last iteration</source>
        <translation>y des neuesten Punkts, der gemeinsamen Nullstelle der beiden Ebenen der letzten Iteration</translation>
    </message>
    <message>
        <source>Triangle area (SqT)</source>
        <translation>Dreiecksfläche (SqT)</translation>
    </message>
    <message>
        <source>SqT: the area of the last iteration&apos;s triangle</source>
        <translation>SqT: die Fläche des Dreiecks der letzten Iteration</translation>
    </message>
    <message>
        <source>Longest side squared (Sq)</source>
        <translation>Längste Seite zum Quadrat (Sq)</translation>
    </message>
    <message>
        <source>Sq: the square of the longest side of the last iteration&apos;s triangle</source>
        <translation>Sq: das Quadrat der längsten Seite des Dreiecks der letzten Iteration</translation>
    </message>
    <message>
        <source>Save plot as</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>plot.png</source>
        <translation>diagramm.png</translation>
    </message>
    <message>
        <source>No point has been drawn yet.</source>
        <translation>Es ist noch kein Punkt gezeichnet.</translation>
    </message>
    <message>
        <source>New point: x = %1; y = %2. Triangle area (SqT): %3. Longest side squared (Sq): %4.</source>
        <translation>Neuer Punkt: x = %1; y = %2. Dreiecksfläche (SqT): %3. Längste Seite zum Quadrat (Sq): %4.</translation>
    </message>
    <message>
        <source>Newest point: x = %1; y = %2; at pixel column %3, row %4.</source>
        <translation>Neuester Punkt: x = %1; y = %2; in Pixelspalte %3, Zeile %4.</translation>
    </message>
    <message>
        <source>Newest point: x = %1; y = %2; outside the plot.</source>
        <translation>Neuester Punkt: x = %1; y = %2; außerhalb des Diagramms.</translation>
    </message>
    <message>
        <source>Copy plot</source>
        <translation>Diagramm kopieren</translation>
    </message>
    <message>
        <source>Save plot as…</source>
        <translation>Diagramm speichern unter…</translation>
    </message>
    <message>
        <source>No click has run yet: the field shows its name, not a value.</source>
        <translation>Noch kein Klick ist gelaufen: Das Feld zeigt seinen Namen, keinen Wert.</translation>
    </message>
    <message>
        <source>result.txt is in the folder %1.</source>
        <translation>result.txt liegt im Ordner %1.</translation>
    </message>
</context>
<context>
    <name>TImage</name>
    <message>
        <source>The picture cannot be saved as %1: %2</source>
        <translation>Das Bild kann nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The browser lets a page copy a picture only when the page comes from https or from this computer.</source>
        <translation>Der Browser lässt eine Seite ein Bild nur kopieren, wenn die Seite über https oder von diesem Rechner kommt.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>trisecant: the fields of the starting triangle, Button1, the four fields of the newest point and its measures, and the plot</source>
        <translation>trisecant: die Felder des Startdreiecks, Button1, die vier Felder des neuesten Punkts und seiner Maße und das Diagramm</translation>
    </message>
    <message>
        <source>Link to this triangle</source>
        <translation>Link zu diesem Dreieck</translation>
    </message>
    <message>
        <source>The link to this triangle is on the clipboard.</source>
        <translation>Der Link zu diesem Dreieck ist in der Zwischenablage.</translation>
    </message>
    <message>
        <source>The link to this triangle: %1</source>
        <translation>Der Link zu diesem Dreieck: %1</translation>
    </message>
    <message>
        <source>Not read from the link: %1. A vertex is two numbers x,y with a decimal point, as in P1=0.5,0.3.</source>
        <translation>Nicht aus dem Link gelesen: %1. Ein Eckpunkt sind zwei Zahlen x,y mit Dezimalpunkt, wie in P1=0.5,0.3.</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>Das Programm wird geladen…</translation>
    </message>
    <message>
        <source>Starting the program…</source>
        <translation>Das Programm startet…</translation>
    </message>
    <message>
        <source>The program could not be loaded: %1</source>
        <translation>Das Programm konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>This browser cannot run the program: it has no WebAssembly.</source>
        <translation>Dieser Browser kann das Programm nicht ausführen: Er hat kein WebAssembly.</translation>
    </message>
    <message>
        <source>This browser cannot show the program: WebGL is switched off or missing.</source>
        <translation>Dieser Browser kann das Programm nicht zeigen: WebGL ist ausgeschaltet oder fehlt.</translation>
    </message>
    <message>
        <source>Download result.txt</source>
        <translation>result.txt herunterladen</translation>
    </message>
    <message>
        <source>Delete result.txt</source>
        <translation>result.txt löschen</translation>
    </message>
    <message>
        <source>Empty result.txt? Every block in it is then lost.</source>
        <translation>result.txt leeren? Alle Blöcke darin gehen dann verloren.</translation>
    </message>
    <message>
        <source>This browser may clear result.txt with the site&apos;s data when it needs room: download what you want to keep.</source>
        <translation>Dieser Browser kann result.txt mit den Daten der Website löschen, wenn er Platz braucht: Laden Sie herunter, was Sie behalten wollen.</translation>
    </message>
    <message>
        <source>A new version of this page is ready.</source>
        <translation>Eine neue Version dieser Seite ist bereit.</translation>
    </message>
    <message>
        <source>Use the new version</source>
        <translation>Neue Version verwenden</translation>
    </message>
</context>
<context>
    <name>StoredFiles</name>
    <message>
        <source>the browser&apos;s storage for this page is full</source>
        <translation>der Speicher des Browsers für diese Seite ist voll</translation>
    </message>
    <message>
        <source>the browser does not let this page store files (%1)</source>
        <translation>der Browser lässt diese Seite keine Dateien speichern (%1)</translation>
    </message>
</context>
<context>
    <name>Convergence</name>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>distance from (-1, -1)</source>
        <translation>Abstand von (-1, -1)</translation>
    </message>
    <message>
        <source>rotation step (povorot)</source>
        <translation>Drehschritt (povorot)</translation>
    </message>
    <message>
        <source>iteration</source>
        <translation>Iteration</translation>
    </message>
    <message>
        <source>Convergence — trisecant</source>
        <translation>Konvergenz — trisecant</translation>
    </message>
    <message>
        <source>Convergence chart</source>
        <translation>Konvergenzdiagramm</translation>
    </message>
    <message>
        <source>Copy chart</source>
        <translation>Konvergenzdiagramm kopieren</translation>
    </message>
    <message>
        <source>Save chart as…</source>
        <translation>Konvergenzdiagramm speichern unter…</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>Konvergenzdiagramm speichern unter</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>convergence.png</source>
        <translation>konvergenz.png</translation>
    </message>
    <message>
        <source>error (distance from (0, 0))</source>
        <translation>Fehler (Abstand von (0, 0))</translation>
    </message>
    <message>
        <source>SqT (triangle area)</source>
        <translation>SqT (Dreiecksfläche)</translation>
    </message>
    <message>
        <source>Sq (longest side squared)</source>
        <translation>Sq (Quadrat der längsten Seite)</translation>
    </message>
    <message>
        <source>Nothing to show yet: click Button1 to run the method.</source>
        <translation>Noch nichts zu zeigen: Klicken Sie auf Button1, um das Verfahren auszuführen.</translation>
    </message>
    <message>
        <source>observed order p ≈ %1, the only estimate, from the distances from (-1, -1) below %5 in iterations %2, %3 and %4</source>
        <translation>beobachtete Ordnung p ≈ %1, die einzige Schätzung, aus den Abständen von (-1, -1) unter %5 in den Iterationen %2, %3 und %4</translation>
    </message>
    <message>
        <source>observed order p ≈ %1, the only estimate, from the errors below %5 in iterations %2, %3 and %4</source>
        <translation>beobachtete Ordnung p ≈ %1, die einzige Schätzung, aus den Fehlern unter %5 in den Iterationen %2, %3 und %4</translation>
    </message>
    <message>
        <source>observed order p ≈ %1, the median of %2 estimates from the distances from (-1, -1) below %3 in iterations %4 to %5, ranging from %6 to %7</source>
        <translation>beobachtete Ordnung p ≈ %1, der Median von %2 Schätzungen aus den Abständen von (-1, -1) unter %3 in den Iterationen %4 bis %5, Spanne %6 bis %7</translation>
    </message>
    <message>
        <source>observed order p ≈ %1, the median of %2 estimates from the errors below %3 in iterations %4 to %5, ranging from %6 to %7</source>
        <translation>beobachtete Ordnung p ≈ %1, der Median von %2 Schätzungen aus den Fehlern unter %3 in den Iterationen %4 bis %5, Spanne %6 bis %7</translation>
    </message>
    <message>
        <source>No order can be read from this run: fewer than three consecutive iterations without a rotation step have a finite, non-zero error</source>
        <translation>Aus diesem Lauf lässt sich keine Ordnung ablesen: Weniger als drei aufeinanderfolgende Iterationen ohne Drehschritt haben einen endlichen Fehler ungleich null</translation>
    </message>
    <message>
        <source>No order can be read from this run: in no three consecutive iterations without a rotation step does the error fall, so the run does not converge</source>
        <translation>Aus diesem Lauf lässt sich keine Ordnung ablesen: In keinen drei aufeinanderfolgenden Iterationen ohne Drehschritt fällt der Fehler, der Lauf konvergiert also nicht</translation>
    </message>
    <message>
        <source>No order can be read from this run: its errors never fall below %1 in three consecutive iterations without a rotation step, so it does not reach the phase where the order shows</source>
        <translation>Aus diesem Lauf lässt sich keine Ordnung ablesen: Seine Fehler fallen in keinen drei aufeinanderfolgenden Iterationen ohne Drehschritt unter %1, er erreicht also nicht die Phase, in der sich die Ordnung zeigt</translation>
    </message>
    <message>
        <source>No order can be read from this run: below %1 its errors reach the rounding level in fewer than three iterations without a rotation step</source>
        <translation>Aus diesem Lauf lässt sich keine Ordnung ablesen: Unter %1 erreichen seine Fehler in weniger als drei Iterationen ohne Drehschritt die Rundungsgrenze</translation>
    </message>
    <message>
        <source>For reference, the theoretical order of this secant method with three points is about %1, the real root of t³ = t² + 1.</source>
        <translation>Zum Vergleich: Die theoretische Ordnung dieses Sekantenverfahrens mit drei Punkten ist etwa %1, die reelle Wurzel von t³ = t² + 1.</translation>
    </message>
    <message>
        <source>Starting triangle: P1 (%1; %2), P2 (%3; %4), P3 (%5; %6).</source>
        <translation>Startdreieck: P1 (%1; %2), P2 (%3; %4), P3 (%5; %6).</translation>
    </message>
    <message>
        <source>The run approaches neither root.</source>
        <translation>Der Lauf nähert sich keiner der beiden Nullstellen.</translation>
    </message>
    <message>
        <source>The run approaches the other root %1: its error from (0, 0) stays near %2, and the chart also shows its distance from %1.</source>
        <translation>Der Lauf nähert sich der anderen Nullstelle %1: Sein Fehler zu (0, 0) bleibt bei etwa %2, und das Diagramm zeigt auch seinen Abstand von %1.</translation>
    </message>
    <message>
        <source>The run approaches the root %1.</source>
        <translation>Der Lauf nähert sich der Nullstelle %1.</translation>
    </message>
    <message>
        <source>Convergence chart: the error of each iteration of the last click on a log scale.</source>
        <translation>Konvergenzdiagramm: der Fehler jeder Iteration des letzten Klicks auf logarithmischer Skala.</translation>
    </message>
    <message>
        <source>Last error: %1.</source>
        <translation>Letzter Fehler: %1.</translation>
    </message>
    <message>
        <source>Iteration %1</source>
        <translation>Iteration %1</translation>
    </message>
    <message>
        <source>rotation step</source>
        <translation>Drehschritt</translation>
    </message>
    <message>
        <source>Left and Right arrows go from iteration to iteration, Home and End to the first and last.</source>
        <translation>Pfeil links und rechts gehen von Iteration zu Iteration, Pos1 und Ende zur ersten und letzten.</translation>
    </message>
    <message>
        <source>Iteration %1 of %2, a rotation step:</source>
        <translation>Iteration %1 von %2, ein Drehschritt:</translation>
    </message>
    <message>
        <source>Iteration %1 of %2, no rotation step:</source>
        <translation>Iteration %1 von %2, kein Drehschritt:</translation>
    </message>
    <message>
        <source>error %1;</source>
        <translation>Fehler %1;</translation>
    </message>
    <message>
        <source>distance from (-1, -1) %1;</source>
        <translation>Abstand von (-1, -1) %1;</translation>
    </message>
    <message>
        <source>SqT %1; Sq %2.</source>
        <translation>SqT %1; Sq %2.</translation>
    </message>
</context>
</TS>
