<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>EConvertError</name>
    <message>
        <source>The field is empty: type a number, as in %1.</source>
        <translation>Le champ est vide : saisissez un nombre, par exemple %1.</translation>
    </message>
    <message>
        <source>The field %1 is empty: type a number, as in %2.</source>
        <translation>Le champ %1 est vide : saisissez un nombre, par exemple %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>« %1 » n’est pas un nombre à virgule flottante valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in the field %2 is not a valid floating point value.</source>
        <translation>« %1 » dans le champ %2 n’est pas un nombre à virgule flottante valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of the range of a floating point value.</source>
        <translation>« %1 » est hors de la plage des nombres à virgule flottante.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in the field %2 is out of the range of a floating point value.</source>
        <translation>« %1 » dans le champ %2 est hors de la plage des nombres à virgule flottante.</translation>
    </message>
    <message>
        <source>Numbers here are 0 or range in size from about %1 to %2.</source>
        <translation>Ici, les nombres valent 0 ou ont une valeur absolue comprise entre environ %1 et %2.</translation>
    </message>
    <message>
        <source>Numbers are written with a decimal point here, as in %1; %2</source>
        <translation>Ici, les nombres s’écrivent avec un point décimal, par exemple %1 ; %2</translation>
    </message>
    <message>
        <source>Numbers are written with a decimal comma here, as in %1; %2</source>
        <translation>Ici, les nombres s’écrivent avec une virgule décimale, par exemple %1 ; %2</translation>
    </message>
    <message>
        <source>Numbers are written with the decimal separator &apos;%1&apos; here, as in %2; %3</source>
        <translation>Ici, les nombres s’écrivent avec le séparateur décimal « %1 », par exemple %2 ; %3</translation>
    </message>
    <message>
        <source>the locale (LC_NUMERIC) decides this.</source>
        <translation>la locale (LC_NUMERIC) en décide.</translation>
    </message>
    <message>
        <source>the browser&apos;s preferred language decides this.</source>
        <translation>la langue préférée du navigateur en décide.</translation>
    </message>
    <message>
        <source>the Regional format of the Region settings decides this.</source>
        <translation>le « Format régional » des paramètres « Région » en décide.</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>Cannot append to %1</source>
        <translation>Impossible d’ajouter à la fin de %1</translation>
    </message>
    <message>
        <source>Cannot write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>another program has kept it locked for %1 s</source>
        <translation>un autre programme le garde verrouillé depuis %1 s</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N’est pas un dossier</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Plus de place sur le périphérique</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Aucun périphérique ni adresse de ce nom</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Tube rompu</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Field %1 does not have a corresponding component</source>
        <translation>Le champ %1 n’a pas de composant correspondant</translation>
    </message>
    <message>
        <source>Invalid OnClick handler %1 for %2</source>
        <translation>Gestionnaire OnClick %1 non valide pour %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Right button: menu; Ctrl+K: convergence chart</source>
        <translation>Bouton droit : menu ; Ctrl+K : graphique de convergence</translation>
    </message>
    <message>
        <source>Convergence…</source>
        <translation>Convergence…</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>The plot: the root (0, 0) as a red pixel in the middle and each new point as a black pixel; it shows x and y from -0.2 to 0.2.</source>
        <translation>Le graphique : la racine (0, 0) en pixel rouge au milieu et chaque nouveau point en pixel noir ; il montre x et y de -0,2 à 0,2.</translation>
    </message>
    <message>
        <source>P1 x</source>
        <translation>P1 x</translation>
    </message>
    <message>
        <source>x of P1, the first (oldest) vertex of the starting triangle</source>
        <translation>x de P1, le premier sommet (le plus ancien) du triangle de départ</translation>
    </message>
    <message>
        <source>P1 y</source>
        <translation>P1 y</translation>
    </message>
    <message>
        <source>y of P1, the first (oldest) vertex of the starting triangle</source>
        <translation>y de P1, le premier sommet (le plus ancien) du triangle de départ</translation>
    </message>
    <message>
        <source>P2 x</source>
        <translation>P2 x</translation>
    </message>
    <message>
        <source>x of P2, the second vertex of the starting triangle</source>
        <translation>x de P2, le deuxième sommet du triangle de départ</translation>
    </message>
    <message>
        <source>P2 y</source>
        <translation>P2 y</translation>
    </message>
    <message>
        <source>y of P2, the second vertex of the starting triangle</source>
        <translation>y de P2, le deuxième sommet du triangle de départ</translation>
    </message>
    <message>
        <source>P3 x</source>
        <translation>P3 x</translation>
    </message>
    <message>
        <source>x of P3, the third (newest) vertex of the starting triangle</source>
        <translation>x de P3, le troisième sommet (le plus récent) du triangle de départ</translation>
    </message>
    <message>
        <source>P3 y</source>
        <translation>P3 y</translation>
    </message>
    <message>
        <source>y of P3, the third (newest) vertex of the starting triangle</source>
        <translation>y de P3, le troisième sommet (le plus récent) du triangle de départ</translation>
    </message>
    <message>
        <source>Button1: run</source>
        <translation>Button1 : exécuter</translation>
    </message>
    <message>
        <source>Runs 20 iterations from the triangle in the six fields above, appends them to result.txt and plots each new point</source>
        <translation>Effectue 20 itérations à partir du triangle des six champs ci-dessus, les ajoute à result.txt et trace chaque nouveau point</translation>
    </message>
    <message>
        <source>New point x</source>
        <translation>Nouveau point x</translation>
    </message>
    <message>
        <source>x of the newest point, the common zero of the two planes of the last iteration</source>
        <translation>x du point le plus récent, le zéro commun des deux plans de la dernière itération</translation>
    </message>
    <message>
        <source>New point y</source>
        <translation>Nouveau point y</translation>
    </message>
    <message>
        <source>y of the newest point, the common zero of the two planes of the last iteration</source>
        <translation>y du point le plus récent, le zéro commun des deux plans de la dernière itération</translation>
    </message>
    <message>
        <source>Triangle area (SqT)</source>
        <translation>Aire du triangle (SqT)</translation>
    </message>
    <message>
        <source>SqT: the area of the last iteration&apos;s triangle</source>
        <translation>SqT : l’aire du triangle de la dernière itération</translation>
    </message>
    <message>
        <source>Longest side squared (Sq)</source>
        <translation>Plus long côté au carré (Sq)</translation>
    </message>
    <message>
        <source>Sq: the square of the longest side of the last iteration&apos;s triangle</source>
        <translation>Sq : le carré du plus long côté du triangle de la dernière itération</translation>
    </message>
    <message>
        <source>Save plot as</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>plot.png</source>
        <translation>graphique.png</translation>
    </message>
    <message>
        <source>No point has been drawn yet.</source>
        <translation>Aucun point n’a encore été tracé.</translation>
    </message>
    <message>
        <source>New point: x = %1; y = %2. Triangle area (SqT): %3. Longest side squared (Sq): %4.</source>
        <translation>Nouveau point : x = %1 ; y = %2. Aire du triangle (SqT) : %3. Plus long côté au carré (Sq) : %4.</translation>
    </message>
    <message>
        <source>Newest point: x = %1; y = %2; at pixel column %3, row %4.</source>
        <translation>Point le plus récent : x = %1 ; y = %2 ; pixel en colonne %3, ligne %4.</translation>
    </message>
    <message>
        <source>Newest point: x = %1; y = %2; outside the plot.</source>
        <translation>Point le plus récent : x = %1 ; y = %2 ; hors du graphique.</translation>
    </message>
    <message>
        <source>Copy plot</source>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <source>Save plot as…</source>
        <translation>Enregistrer le graphique sous…</translation>
    </message>
    <message>
        <source>No click has run yet: the field shows its name, not a value.</source>
        <translation>Aucun clic n’a encore été fait : le champ affiche son nom, pas une valeur.</translation>
    </message>
    <message>
        <source>result.txt is in the folder %1.</source>
        <translation>result.txt se trouve dans le dossier %1.</translation>
    </message>
</context>
<context>
    <name>TImage</name>
    <message>
        <source>The picture cannot be saved as %1: %2</source>
        <translation>Impossible d’enregistrer l’image sous %1 : %2</translation>
    </message>
    <message>
        <source>The browser lets a page copy a picture only when the page comes from https or from this computer.</source>
        <translation>Le navigateur ne laisse une page copier une image que si la page vient de https ou de cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>trisecant: the fields of the starting triangle, Button1, the four fields of the newest point and its measures, and the plot</source>
        <translation>trisecant : les champs du triangle de départ, Button1, les quatre champs du point le plus récent et de ses mesures, et le graphique</translation>
    </message>
    <message>
        <source>Link to this triangle</source>
        <translation>Lien vers ce triangle</translation>
    </message>
    <message>
        <source>The link to this triangle is on the clipboard.</source>
        <translation>Le lien vers ce triangle est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The link to this triangle: %1</source>
        <translation>Le lien vers ce triangle : %1</translation>
    </message>
    <message>
        <source>Not read from the link: %1. A vertex is two numbers x,y with a decimal point, as in P1=0.5,0.3.</source>
        <translation>Non lu dans le lien : %1. Un sommet est deux nombres x,y avec un point décimal, comme dans P1=0.5,0.3.</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>Chargement du programme…</translation>
    </message>
    <message>
        <source>Starting the program…</source>
        <translation>Démarrage du programme…</translation>
    </message>
    <message>
        <source>The program could not be loaded: %1</source>
        <translation>Le programme n’a pas pu être chargé : %1</translation>
    </message>
    <message>
        <source>This browser cannot run the program: it has no WebAssembly.</source>
        <translation>Ce navigateur ne peut pas exécuter le programme : il n’a pas WebAssembly.</translation>
    </message>
    <message>
        <source>This browser cannot show the program: WebGL is switched off or missing.</source>
        <translation>Ce navigateur ne peut pas afficher le programme : WebGL est désactivé ou absent.</translation>
    </message>
    <message>
        <source>Download result.txt</source>
        <translation>Télécharger result.txt</translation>
    </message>
    <message>
        <source>Delete result.txt</source>
        <translation>Supprimer result.txt</translation>
    </message>
    <message>
        <source>Empty result.txt? Every block in it is then lost.</source>
        <translation>Vider result.txt ? Tous ses blocs seront alors perdus.</translation>
    </message>
    <message>
        <source>This browser may clear result.txt with the site&apos;s data when it needs room: download what you want to keep.</source>
        <translation>Ce navigateur peut effacer result.txt avec les données du site quand il manque de place : téléchargez ce que vous voulez garder.</translation>
    </message>
    <message>
        <source>A new version of this page is ready.</source>
        <translation>Une nouvelle version de cette page est prête.</translation>
    </message>
    <message>
        <source>Use the new version</source>
        <translation>Utiliser la nouvelle version</translation>
    </message>
</context>
<context>
    <name>StoredFiles</name>
    <message>
        <source>the browser&apos;s storage for this page is full</source>
        <translation>l’espace de stockage du navigateur pour cette page est plein</translation>
    </message>
    <message>
        <source>the browser does not let this page store files (%1)</source>
        <translation>le navigateur ne laisse pas cette page enregistrer de fichiers (%1)</translation>
    </message>
</context>
<context>
    <name>Convergence</name>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>distance from (-1, -1)</source>
        <translation>distance à (-1, -1)</translation>
    </message>
    <message>
        <source>rotation step (povorot)</source>
        <translation>pas de rotation (povorot)</translation>
    </message>
    <message>
        <source>iteration</source>
        <translation>itération</translation>
    </message>
    <message>
        <source>Convergence — trisecant</source>
        <translation>Convergence — trisecant</translation>
    </message>
    <message>
        <source>Convergence chart</source>
        <translation>Graphique de convergence</translation>
    </message>
    <message>
        <source>Copy chart</source>
        <translation>Copier le graphique de convergence</translation>
    </message>
    <message>
        <source>Save chart as…</source>
        <translation>Enregistrer le graphique de convergence sous…</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>Enregistrer le graphique de convergence sous</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>convergence.png</source>
        <translation>convergence.png</translation>
    </message>
    <message>
        <source>error (distance from (0, 0))</source>
        <translation>erreur (distance à (0, 0))</translation>
    </message>
    <message>
        <source>SqT (triangle area)</source>
        <translation>SqT (aire du triangle)</translation>
    </message>
    <message>
        <source>Sq (longest side squared)</source>
        <translation>Sq (carré du plus grand côté)</translation>
    </message>
    <message>
        <source>Nothing to show yet: click Button1 to run the method.</source>
        <translation>Rien à montrer pour l’instant : cliquez sur Button1 pour exécuter la méthode.</translation>
    </message>
    <message>
        <source>observed order p ≈ %1, the only estimate, from the distances from (-1, -1) below %5 in iterations %2, %3 and %4</source>
        <translation>ordre observé p ≈ %1, la seule estimation, d’après les distances à (-1, -1) inférieures à %5 aux itérations %2, %3 et %4</translation>
    </message>
    <message>
        <source>observed order p ≈ %1, the only estimate, from the errors below %5 in iterations %2, %3 and %4</source>
        <translation>ordre observé p ≈ %1, la seule estimation, d’après les erreurs inférieures à %5 aux itérations %2, %3 et %4</translation>
    </message>
    <message>
        <source>observed order p ≈ %1, the median of %2 estimates from the distances from (-1, -1) below %3 in iterations %4 to %5, ranging from %6 to %7</source>
        <translation>ordre observé p ≈ %1, la médiane de %2 estimations d’après les distances à (-1, -1) inférieures à %3 aux itérations %4 à %5, de %6 à %7</translation>
    </message>
    <message>
        <source>observed order p ≈ %1, the median of %2 estimates from the errors below %3 in iterations %4 to %5, ranging from %6 to %7</source>
        <translation>ordre observé p ≈ %1, la médiane de %2 estimations d’après les erreurs inférieures à %3 aux itérations %4 à %5, de %6 à %7</translation>
    </message>
    <message>
        <source>No order can be read from this run: fewer than three consecutive iterations without a rotation step have a finite, non-zero error</source>
        <translation>Aucun ordre ne peut être lu dans cette exécution : moins de trois itérations consécutives sans pas de rotation ont une erreur finie et non nulle</translation>
    </message>
    <message>
        <source>No order can be read from this run: in no three consecutive iterations without a rotation step does the error fall, so the run does not converge</source>
        <translation>Aucun ordre ne peut être lu dans cette exécution : dans aucune suite de trois itérations consécutives sans pas de rotation l’erreur ne diminue, l’exécution ne converge donc pas</translation>
    </message>
    <message>
        <source>No order can be read from this run: its errors never fall below %1 in three consecutive iterations without a rotation step, so it does not reach the phase where the order shows</source>
        <translation>Aucun ordre ne peut être lu dans cette exécution : ses erreurs ne descendent jamais sous %1 en trois itérations consécutives sans pas de rotation, elle n’atteint donc pas la phase où l’ordre se montre</translation>
    </message>
    <message>
        <source>No order can be read from this run: below %1 its errors reach the rounding level in fewer than three iterations without a rotation step</source>
        <translation>Aucun ordre ne peut être lu dans cette exécution : sous %1, ses erreurs atteignent le niveau d’arrondi en moins de trois itérations sans pas de rotation</translation>
    </message>
    <message>
        <source>For reference, the theoretical order of this secant method with three points is about %1, the real root of t³ = t² + 1.</source>
        <translation>Pour comparaison, l’ordre théorique de cette méthode de la sécante à trois points est d’environ %1, la racine réelle de t³ = t² + 1.</translation>
    </message>
    <message>
        <source>Starting triangle: P1 (%1; %2), P2 (%3; %4), P3 (%5; %6).</source>
        <translation>Triangle de départ : P1 (%1 ; %2), P2 (%3 ; %4), P3 (%5 ; %6).</translation>
    </message>
    <message>
        <source>The run approaches neither root.</source>
        <translation>L’exécution ne s’approche d’aucune des deux racines.</translation>
    </message>
    <message>
        <source>The run approaches the other root %1: its error from (0, 0) stays near %2, and the chart also shows its distance from %1.</source>
        <translation>L’exécution s’approche de l’autre racine %1 : son erreur par rapport à (0, 0) reste proche de %2, et le graphique montre aussi sa distance à %1.</translation>
    </message>
    <message>
        <source>The run approaches the root %1.</source>
        <translation>L’exécution s’approche de la racine %1.</translation>
    </message>
    <message>
        <source>Convergence chart: the error of each iteration of the last click on a log scale.</source>
        <translation>Graphique de convergence : l’erreur de chaque itération du dernier clic sur une échelle logarithmique.</translation>
    </message>
    <message>
        <source>Last error: %1.</source>
        <translation>Dernière erreur : %1.</translation>
    </message>
    <message>
        <source>Iteration %1</source>
        <translation>Itération %1</translation>
    </message>
    <message>
        <source>rotation step</source>
        <translation>pas de rotation</translation>
    </message>
    <message>
        <source>Left and Right arrows go from iteration to iteration, Home and End to the first and last.</source>
        <translation>Les flèches gauche et droite vont d’itération en itération, Début et Fin à la première et à la dernière.</translation>
    </message>
    <message>
        <source>Iteration %1 of %2, a rotation step:</source>
        <translation>Itération %1 sur %2, un pas de rotation :</translation>
    </message>
    <message>
        <source>Iteration %1 of %2, no rotation step:</source>
        <translation>Itération %1 sur %2, sans pas de rotation :</translation>
    </message>
    <message>
        <source>error %1;</source>
        <translation>erreur %1 ;</translation>
    </message>
    <message>
        <source>distance from (-1, -1) %1;</source>
        <translation>distance à (-1, -1) %1 ;</translation>
    </message>
    <message>
        <source>SqT %1; Sq %2.</source>
        <translation>SqT %1 ; Sq %2.</translation>
    </message>
</context>
</TS>
