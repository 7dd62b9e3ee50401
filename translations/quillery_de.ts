<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessOptions</name>
    <message>
        <source>No speech service was found on this computer. Speak needs speech-dispatcher with a voice installed.</source>
        <translation>Auf diesem Computer wurde kein Sprachdienst gefunden. Vorlesen braucht speech-dispatcher mit einer installierten Stimme.</translation>
    </message>
    <message>
        <source>Find %1</source>
        <extracomment>Spoken at the start of a game: the first book to find.</extracomment>
        <translation>Gesucht: %1</translation>
    </message>
    <message>
        <source>%1 complete. %2</source>
        <extracomment>Spoken after the last book of a section: the section&apos;s name, then the next book.</extracomment>
        <translation>%1 fertig. %2</translation>
    </message>
    <message>
        <source>%1, not yet</source>
        <extracomment>Spoken after a click on a book that is not due yet.</extracomment>
        <translation>%1, noch nicht</translation>
    </message>
    <message>
        <source>Finished in %1.</source>
        <extracomment>Spoken when the last book is found: the game&apos;s time (&quot;1 minute 5 seconds&quot;).</extracomment>
        <translation>Geschafft in %1.</translation>
    </message>
</context>
<context>
    <name>AllPlayers</name>
    <message>
        <source>All Players</source>
        <translation>Alle Spieler</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Best whole game</source>
        <translation>Bestzeit ganzes Spiel</translation>
    </message>
    <message>
        <source>Wrong clicks, last 5</source>
        <translation>Fehlklicks, letzte 5</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Heute fällig</translation>
    </message>
    <message>
        <source>Weakest section</source>
        <translation>Schwächster Abschnitt</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>players.csv</source>
        <translation>spieler.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The players could not be written to %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what went wrong.</extracomment>
        <translation>Die Spieler konnten nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Exporting every player&apos;s games...</source>
        <translation>Die Spiele aller Spieler werden exportiert …</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
</context>
<context>
    <name>BestRounds</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>The calls of a round of calls answered right: &quot;8 of 10&quot;.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Best Rounds</source>
        <translation>Beste Runden</translation>
    </message>
    <message>
        <source>&amp;Calls:</source>
        <translation>&amp;Abfrage:</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>&amp;Review Round...</source>
        <translation>&amp;Rückblick auf die Runde...</translation>
    </message>
    <message>
        <source>No round of %1 is stored yet for this player and Bible. Play one from Learn &gt; Calls.</source>
        <translation>Für diesen Spieler und diese Bibel ist noch keine Runde „%1“ gespeichert. Spiele eine über Lernen &gt; Abfragen.</translation>
    </message>
</context>
<context>
    <name>BibleMenu</name>
    <message>
        <source>&amp;Bible</source>
        <translation>&amp;Bibel</translation>
    </message>
    <message>
        <source>Protestant (66 books)</source>
        <translation>Evangelisch (66 Bücher)</translation>
    </message>
    <message>
        <source>Protestant, Luther&apos;s order (66 books)</source>
        <translation>Evangelisch, Luthers Reihenfolge (66 Bücher)</translation>
    </message>
    <message>
        <source>Catholic (73 books)</source>
        <translation>Katholisch (73 Bücher)</translation>
    </message>
    <message>
        <source>Orthodox (76 books)</source>
        <translation>Orthodox (76 Bücher)</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>A game is being played. Change the Bible and reset the board?</source>
        <translation>Ein Spiel läuft. Die Bibel wechseln und das Spielfeld zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Game time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Place %1</source>
        <extracomment>A book button whose caption is hidden, named by its place on the board.</extracomment>
        <translation>Platz %1</translation>
    </message>
</context>
<context>
    <name>BookFile</name>
    <message>
        <source>Reading a book text</source>
        <translation>Lesen eines Buchtextes</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The file cannot be read: it is a folder.</source>
        <translation>Die Datei kann nicht gelesen werden: Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file cannot be read: it is not a regular file.</source>
        <translation>Die Datei kann nicht gelesen werden: Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The text is damaged: it is larger than %1 KB.</source>
        <extracomment>%1 is the largest size of a book text, in kilobytes.</extracomment>
        <translation>Der Text ist beschädigt: Er ist größer als %1 KB.</translation>
    </message>
</context>
<context>
    <name>BookLink</name>
    <message>
        <source>Opens the text of %1</source>
        <translation>Öffnet den Text zu %1</translation>
    </message>
</context>
<context>
    <name>Calls</name>
    <message>
        <source>Where Is It?</source>
        <translation>Wo steht es?</translation>
    </message>
    <message>
        <source>Before and After</source>
        <translation>Davor und danach</translation>
    </message>
    <message>
        <source>Next Book</source>
        <translation>Nächstes Buch</translation>
    </message>
</context>
<context>
    <name>CallsMenu</name>
    <message>
        <source>&amp;Calls</source>
        <translation>Abfra&amp;gen</translation>
    </message>
    <message>
        <source>&amp;Where Is It?</source>
        <translation>&amp;Wo steht es?</translation>
    </message>
    <message>
        <source>&amp;Before and After</source>
        <translation>&amp;Davor und danach</translation>
    </message>
    <message>
        <source>&amp;Next Book</source>
        <translation>&amp;Nächstes Buch</translation>
    </message>
    <message>
        <source>Next Book&apos;s T&amp;ime</source>
        <translation>&amp;Zeit für „Nächstes Buch“</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A choice of the time Next Book gives each call.</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Take &amp;Turns...</source>
        <translation>&amp;Reihum spielen...</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>A game is being played. Start the calls and reset the board?</source>
        <translation>Ein Spiel läuft. Die Abfrage beginnen und das Spielfeld zurücksetzen?</translation>
    </message>
    <message>
        <source>Taking turns needs two players or more. Add them under Learn &gt; Player &gt; New Player.</source>
        <translation>Zum Reihum-Spielen braucht es mindestens zwei Spieler. Lege sie unter Lernen &gt; Spieler &gt; Neuer Spieler an.</translation>
    </message>
    <message>
        <source>Best &amp;Rounds...</source>
        <translation>Beste &amp;Runden...</translation>
    </message>
</context>
<context>
    <name>CallsPlay</name>
    <message>
        <source>Where is %1?</source>
        <extracomment>A call of Where Is It?: the player clicks the place of the book.</extracomment>
        <translation>Wo steht %1?</translation>
    </message>
    <message>
        <source>Before and after %1</source>
        <extracomment>A call of Before and After: the player clicks the book before it, then the book after it.</extracomment>
        <translation>Vor und nach %1</translation>
    </message>
    <message>
        <source>What comes after %1?</source>
        <extracomment>A call of Next Book: the player clicks the book that follows it.</extracomment>
        <translation>Was kommt nach %1?</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Under the clock while several players take turns: %1 is the player&apos;s name.</extracomment>
        <translation>%1 ist dran</translation>
    </message>
    <message>
        <source>Quillery: %1&apos;s turn</source>
        <extracomment>The window&apos;s title while several players take turns: %1 is the player&apos;s name.</extracomment>
        <translation>Quillery: %1 ist dran</translation>
    </message>
</context>
<context>
    <name>CallsTable</name>
    <message>
        <source>Call</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>too late</source>
        <translation>zu spät</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>The score of a round of calls: %1 calls right of %2.</extracomment>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A player&apos;s score beside the others&apos; after turns: %1 is the name, %2 the score.</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>ClassDb</name>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Die Verbindung zum Server ist abgebrochen.</translation>
    </message>
    <message>
        <source>a name is blank</source>
        <translation>ein Name ist leer</translation>
    </message>
    <message numerus="yes">
        <source>a name is longer than %n characters</source>
        <translation>
            <numerusform>ein Name ist länger als %n Zeichen</numerusform>
            <numerusform>ein Name ist länger als %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>a name holds a control or format character</source>
        <translation>ein Name enthält ein Steuer- oder Formatzeichen</translation>
    </message>
    <message>
        <source>a name holds markup (&lt;, &gt; or &amp;)</source>
        <translation>ein Name enthält Auszeichnungen (&lt;, &gt; oder &amp;)</translation>
    </message>
    <message>
        <source>The pupils&apos; file must begin with the line &quot;name&quot;.</source>
        <translation>Die Schülerdatei muss mit der Zeile „name“ beginnen.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is there twice</source>
        <translation>der Name „%1“ steht zweimal darin</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>No pupil was added, because of these lines of the pupils&apos; file:</source>
        <translation>Kein Schüler wurde hinzugefügt, wegen dieser Zeilen der Schülerdatei:</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is missing.</source>
        <translation>Die Tabellen der Klasse sind beschädigt: Ihre Version fehlt.</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is not one number.</source>
        <translation>Die Tabellen der Klasse sind beschädigt: Ihre Version ist nicht eine einzige Zahl.</translation>
    </message>
    <message>
        <source>The class tables have version %1, made by a later build of Quillery; this one knows version %2.</source>
        <translation>Die Tabellen der Klasse haben die Version %1 einer neueren Ausgabe von Quillery; diese kennt Version %2.</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is %1.</source>
        <translation>Die Tabellen der Klasse sind beschädigt: Ihre Version ist %1.</translation>
    </message>
    <message>
        <source>The class tables are damaged: a role of a class is named &quot;%1&quot;.</source>
        <translation>Die Tabellen der Klasse sind beschädigt: Eine Rolle einer Klasse heißt „%1“.</translation>
    </message>
    <message>
        <source>The class tables are damaged: a code is not one that Quillery makes.</source>
        <translation>Die Tabellen der Klasse sind beschädigt: Ein Code ist keiner, den Quillery erzeugt.</translation>
    </message>
    <message>
        <source>The class&apos;s name is refused: %1.</source>
        <translation>Der Name der Klasse wird abgelehnt: %1.</translation>
    </message>
    <message>
        <source>This connection belongs to no class.</source>
        <translation>Diese Verbindung gehört zu keiner Klasse.</translation>
    </message>
    <message>
        <source>its clicks are not a game&apos;s.</source>
        <translation>seine Klicks sind nicht die eines Spiels.</translation>
    </message>
    <message>
        <source>its books are not of its Bible.</source>
        <translation>seine Bücher gehören nicht zu seiner Bibel.</translation>
    </message>
    <message>
        <source>The class database is damaged: the game finished at %1: %2</source>
        <extracomment>%1 is a pupil&apos;s game&apos;s finish, %2 what is wrong with it.</extracomment>
        <translation>Die Klassendatenbank ist beschädigt: das Spiel, beendet am %1: %2</translation>
    </message>
    <message>
        <source>Reading a pupil&apos;s games</source>
        <translation>Lesen der Spiele eines Schülers</translation>
    </message>
    <message>
        <source>The pupil has no game %1.</source>
        <translation>Der Schüler hat kein Spiel %1.</translation>
    </message>
    <message>
        <source>The class database was made by an earlier build of Quillery: the teacher brings it up to date by running quillery --create-class again.</source>
        <translation>Die Klassendatenbank wurde von einer früheren Version von Quillery angelegt: Die Lehrkraft bringt sie auf den neuen Stand, indem sie quillery --create-class noch einmal ausführt.</translation>
    </message>
    <message>
        <source>The class database is damaged: its version cannot be read (%1).</source>
        <translation>Die Klassendatenbank ist beschädigt: Ihre Version lässt sich nicht lesen (%1).</translation>
    </message>
    <message>
        <source>The class database is damaged: its version is not one number.</source>
        <translation>Die Klassendatenbank ist beschädigt: Ihre Version ist nicht eine einzige Zahl.</translation>
    </message>
    <message>
        <source>The class database has version %1, made by a later build of Quillery; this one knows version %2. Install the later build on this computer.</source>
        <translation>Die Klassendatenbank hat die Version %1 einer neueren Version von Quillery; diese hier kennt die Version %2. Installieren Sie die neuere Version auf diesem Computer.</translation>
    </message>
    <message>
        <source>The class database is damaged: the table %1 is missing.</source>
        <extracomment>%1 is a table of the class database, as quillery.games.</extracomment>
        <translation>Die Klassendatenbank ist beschädigt: Die Tabelle %1 fehlt.</translation>
    </message>
    <message>
        <source>The class database is damaged: the table %1 lacks columns that Quillery needs.</source>
        <translation>Die Klassendatenbank ist beschädigt: Der Tabelle %1 fehlen Spalten, die Quillery braucht.</translation>
    </message>
</context>
<context>
    <name>ClassMenu</name>
    <message>
        <source>&amp;Join a Class...</source>
        <translation>&amp;Klasse beitreten...</translation>
    </message>
    <message>
        <source>&amp;Leave Class</source>
        <translation>Klasse &amp;verlassen</translation>
    </message>
    <message>
        <source>&amp;Class %1: %2</source>
        <extracomment>The class item of a pupil: the class&apos;s name and the pupil&apos;s.</extracomment>
        <translation>&amp;Klasse %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Class %1: %n game(s) waiting to be sent</source>
        <translation>
            <numerusform>&amp;Klasse %1: %n Spiel wartet auf das Senden</numerusform>
            <numerusform>&amp;Klasse %1: %n Spiele warten auf das Senden</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave the class %1? Your games stay on this computer.</source>
        <translation>Die Klasse %1 verlassen? Deine Spiele bleiben auf diesem Computer.</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) not yet sent will not reach the class.</source>
        <translation>
            <numerusform>%n noch nicht gesendetes Spiel kommt nicht bei der Klasse an.</numerusform>
            <numerusform>%n noch nicht gesendete Spiele kommen nicht bei der Klasse an.</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave Class</source>
        <translation>Klasse verlassen</translation>
    </message>
    <message>
        <source>Class Pro&amp;gress...</source>
        <translation>Klassenf&amp;ortschritt...</translation>
    </message>
    <message>
        <source>Not sent yet: %1</source>
        <extracomment>The class item&apos;s tool tip while games wait: %1 what the last try to send them met.</extracomment>
        <translation>Noch nicht gesendet: %1</translation>
    </message>
</context>
<context>
    <name>ClassProgress</name>
    <message>
        <source>Reading the class</source>
        <translation>Lesen der Klasse</translation>
    </message>
    <message>
        <source>Class Progress</source>
        <translation>Klassenfortschritt</translation>
    </message>
    <message>
        <source>%1 failed on %2: %3</source>
        <translation>%1 ist auf %2 fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>Password of %1:</source>
        <translation>Passwort von %1:</translation>
    </message>
    <message>
        <source>The class database&apos;s connection of your teacher&apos;s account (host=... dbname=... user=...):</source>
        <translation>Die Verbindung zur Klassendatenbank mit deinem Lehrerkonto (host=... dbname=... user=...):</translation>
    </message>
    <message>
        <source>That is not a connection Quillery reads: give host=... dbname=... user=...</source>
        <translation>Diese Verbindung kann Quillery nicht lesen: Gib host=... dbname=... user=... an.</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Games this week</source>
        <translation>Spiele diese Woche</translation>
    </message>
    <message>
        <source>Drills this week</source>
        <translation>Übungen diese Woche</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>Am häufigsten verfehlt</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>class.csv</source>
        <translation>klasse.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The name of a pupil in a window&apos;s title: the class and the pupil.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reading the class from %1...</source>
        <translation>Die Klasse wird von %1 gelesen...</translation>
    </message>
    <message>
        <source>Flawless game</source>
        <translation>Fehlerfreies Spiel</translation>
    </message>
    <message>
        <source>The chance of a game with no wrong click today, as the pupil&apos;s Progress shows it</source>
        <translation>Die Chance auf ein Spiel ohne falschen Klick heute, wie sie der Fortschritt des Schülers zeigt</translation>
    </message>
    <message>
        <source>Reading the pupils&apos; games...</source>
        <translation>Die Spiele der Schüler werden gelesen...</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>Fort&amp;schritt...</translation>
    </message>
    <message>
        <source>Review &amp;History...</source>
        <translation>&amp;Frühere Spiele...</translation>
    </message>
    <message>
        <source>Reading the pupils&apos; games</source>
        <translation>Lesen der Spiele der Schüler</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>%1 is a whole number of per cent, as &quot;34&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%1 for %2 (%n time(s))</source>
        <extracomment>A wrong click of the class: %1 the book clicked, %2 the book that was due, %n how often.</extracomment>
        <translation>
            <numerusform>%1 statt %2 (%n-mal)</numerusform>
            <numerusform>%1 statt %2 (%n-mal)</numerusform>
        </translation>
    </message>
    <message>
        <source>The class has made no wrong click yet.</source>
        <translation>Die Klasse hat noch keinen falschen Klick gemacht.</translation>
    </message>
    <message>
        <source>The class&apos;s most common mix-ups: %1</source>
        <translation>Die häufigsten Verwechslungen der Klasse: %1</translation>
    </message>
    <message>
        <source>Reading the games of %1...</source>
        <translation>Die Spiele von %1 werden gelesen...</translation>
    </message>
    <message>
        <source>Reading a pupil&apos;s games</source>
        <translation>Lesen der Spiele eines Schülers</translation>
    </message>
    <message>
        <source>Review History: %1</source>
        <translation>Frühere Spiele: %1</translation>
    </message>
</context>
<context>
    <name>ClassRead</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Class database</source>
        <translation>Klassendatenbank</translation>
    </message>
</context>
<context>
    <name>ClassSender</name>
    <message>
        <source>The class&apos;s address is not one Quillery reads.</source>
        <translation>Die Adresse der Klasse kann Quillery nicht lesen.</translation>
    </message>
    <message>
        <source>Sending games to the class</source>
        <translation>Senden der Spiele an die Klasse</translation>
    </message>
    <message numerus="yes">
        <source>The class database refused %n game(s), which stay on this computer: %1</source>
        <extracomment>%1 is what the class database said of the last game it refused.</extracomment>
        <translation>
            <numerusform>Die Klassendatenbank hat %n Spiel abgelehnt; es bleibt auf diesem Computer: %1</numerusform>
            <numerusform>Die Klassendatenbank hat %n Spiele abgelehnt; sie bleiben auf diesem Computer: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearScoreboard</name>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>Erase All The High Scores?</source>
        <translation>Alle Bestzeiten löschen?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Learn the order of the books of the Bible.</source>
        <translation>Lerne die Reihenfolge der Bücher der Bibel.</translation>
    </message>
    <message>
        <source>Make or upgrade a class in a class database, without a window.</source>
        <translation>Eine Klasse in einer Klassendatenbank anlegen oder aktualisieren, ohne Fenster.</translation>
    </message>
    <message>
        <source>The class database&apos;s libpq connection string.</source>
        <translation>Die libpq-Verbindungszeichenkette der Klassendatenbank.</translation>
    </message>
    <message>
        <source>The class&apos;s name.</source>
        <translation>Der Name der Klasse.</translation>
    </message>
    <message>
        <source>A CSV file of pupils&apos; names under the header line &quot;name&quot;.</source>
        <translation>Eine CSV-Datei mit den Namen der Schüler unter der Kopfzeile „name“.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Quillery developers.
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY.
</source>
        <extracomment>The licence line below the version of --version.</extracomment>
        <translation>Copyright 2026 Die Quillery-Entwickler.
Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Du darfst sie ändern und weitergeben. Es gibt KEINE GARANTIE.
</translation>
    </message>
    <message>
        <source>--create-class needs --database and --name.</source>
        <translation>--create-class braucht --database und --name.</translation>
    </message>
</context>
<context>
    <name>CreateClass</name>
    <message>
        <source>The database connection is not one Quillery reads: give host=... dbname=... and, if needed, port=... user=... sslmode=...</source>
        <translation>Diese Datenbankverbindung kann Quillery nicht lesen: Gib host=... dbname=... und, falls nötig, port=... user=... sslmode=... an.</translation>
    </message>
    <message>
        <source>The pupils&apos; file %1 cannot be read: %2</source>
        <translation>Die Schülerdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Making the class</source>
        <translation>Anlegen der Klasse</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>%n Schüler hinzugefügt.</numerusform>
            <numerusform>%n Schüler hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed on %2: %3</source>
        <translation>%1 ist auf %2 fehlgeschlagen: %3</translation>
    </message>
</context>
<context>
    <name>Dao</name>
    <message>
        <source>Opening the score file</source>
        <translation>Öffnen der Punktedatei</translation>
    </message>
    <message>
        <source>Opening the score table</source>
        <translation>Öffnen der Punktetabelle</translation>
    </message>
    <message>
        <source>Reading the score table</source>
        <translation>Lesen der Punktetabelle</translation>
    </message>
    <message>
        <source>Storing a score</source>
        <translation>Speichern eines Ergebnisses</translation>
    </message>
    <message>
        <source>Deleting a score</source>
        <translation>Löschen eines Ergebnisses</translation>
    </message>
    <message>
        <source>The score file is damaged: it holds the %1 %2, which the program never makes.</source>
        <translation>Die Punktedatei ist beschädigt: Sie enthält das Objekt %2 vom Typ %1, das das Programm nie anlegt.</translation>
    </message>
    <message>
        <source>The score file is damaged: its schema entry %1 is not a table or an index.</source>
        <translation>Die Punktedatei ist beschädigt: Ihr Schemaeintrag %1 ist weder eine Tabelle noch ein Index.</translation>
    </message>
    <message>
        <source>Qt SQL has no SQLite driver (QSQLITE).</source>
        <translation>Qt SQL hat keinen SQLite-Treiber (QSQLITE).</translation>
    </message>
    <message>
        <source>The SQLite driver gives no connection handle.</source>
        <translation>Der SQLite-Treiber liefert kein Verbindungshandle.</translation>
    </message>
    <message>
        <source>The score file is read-only.</source>
        <translation>Die Punktedatei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>Es ist keine Datenbank geöffnet.</translation>
    </message>
    <message>
        <source>Record set type %1 is not supported.</source>
        <translation>Der Datensatzgruppen-Typ %1 wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Not a query of all fields of one table: %1</source>
        <translation>Keine Abfrage aller Felder einer einzigen Tabelle: %1</translation>
    </message>
    <message>
        <source>The table has no field %1.</source>
        <translation>Die Tabelle hat kein Feld %1.</translation>
    </message>
    <message>
        <source>The field %1 of the new row holds no value.</source>
        <translation>Das Feld %1 der neuen Zeile enthält keinen Wert.</translation>
    </message>
    <message>
        <source>There is no current row to read the field %1 from.</source>
        <translation>Es gibt keine aktuelle Zeile, aus der das Feld %1 gelesen werden könnte.</translation>
    </message>
    <message>
        <source>The field %1 of the current row holds no value (NULL).</source>
        <translation>Das Feld %1 der aktuellen Zeile enthält keinen Wert (NULL).</translation>
    </message>
    <message>
        <source>The field %1 was set without a new row being begun.</source>
        <translation>Das Feld %1 wurde gesetzt, ohne dass eine neue Zeile begonnen wurde.</translation>
    </message>
    <message>
        <source>No new row was begun.</source>
        <translation>Es wurde keine neue Zeile begonnen.</translation>
    </message>
    <message>
        <source>There is no current row to delete.</source>
        <translation>Es gibt keine aktuelle Zeile, die gelöscht werden könnte.</translation>
    </message>
    <message>
        <source>The table has no field %1 to find the row by.</source>
        <translation>Die Tabelle hat kein Feld %1, über das die Zeile gefunden werden könnte.</translation>
    </message>
    <message>
        <source>The row with %1 %2 could not be deleted: it is still in the table.</source>
        <translation>Die Zeile mit %1 %2 konnte nicht gelöscht werden: Sie ist noch in der Tabelle.</translation>
    </message>
    <message>
        <source>The score file is damaged: %1</source>
        <translation>Die Punktedatei ist beschädigt: %1</translation>
    </message>
</context>
<context>
    <name>DueDrills</name>
    <message>
        <source>Quillery</source>
        <extracomment>%1 is a date, as &quot;21 December 2026&quot;.</extracomment>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>Nothing is due today; the next step falls due tomorrow. A whole game keeps every step fresh.</source>
        <translation>Heute ist nichts fällig; der nächste Schritt ist morgen fällig. Ein ganzes Spiel hält jeden Schritt frisch.</translation>
    </message>
    <message>
        <source>Nothing is due today; the next step falls due on %1. A whole game keeps every step fresh.</source>
        <translation>Heute ist nichts fällig; der nächste Schritt ist am %1 fällig. Ein ganzes Spiel hält jeden Schritt frisch.</translation>
    </message>
</context>
<context>
    <name>Fatal</name>
    <message>
        <source>%1 failed.

File: %2
%3</source>
        <extracomment>%1 is what failed (&quot;Reading a book text&quot;), %2 the file&apos;s path, %3 why it failed.</extracomment>
        <translation>Fehler beim %1.

Datei: %2
%3</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Bestzeiten</translation>
    </message>
    <message>
        <source>Show HighScores</source>
        <translation>Bestenliste anzeigen</translation>
    </message>
    <message>
        <source>Clear Scoreboard</source>
        <translation>Bestenliste löschen</translation>
    </message>
    <message>
        <source>Show Book Info</source>
        <translation>Infos zum Buch anzeigen</translation>
    </message>
    <message>
        <source>Show Wrong Clicks</source>
        <translation>Fehlklicks anzeigen</translation>
    </message>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Lernen</translation>
    </message>
    <message>
        <source>&amp;Review Last Game</source>
        <translation>&amp;Rückblick auf das letzte Spiel</translation>
    </message>
    <message>
        <source>Review &amp;History...</source>
        <translation>&amp;Frühere Spiele...</translation>
    </message>
    <message>
        <source>Practise &amp;Section</source>
        <translation>&amp;Abschnitt üben</translation>
    </message>
    <message>
        <source>Practise My &amp;Weak Spots</source>
        <translation>&amp;Meine Schwachstellen üben</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>Fort&amp;schritt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Quillery</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>Quillery: practising %1</source>
        <translation>Quillery: Übung „%1“</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>All Pla&amp;yers...</source>
        <translation>A&amp;lle Spieler...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>A game is being played. Start the practice and reset the board?</source>
        <translation>Ein Spiel läuft. Die Übung beginnen und das Spielfeld zurücksetzen?</translation>
    </message>
    <message>
        <source>S&amp;peak</source>
        <translation>Vor&amp;lesen</translation>
    </message>
    <message>
        <source>Soun&amp;ds</source>
        <translation>&amp;Töne</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>Practise What Is &amp;Due</source>
        <translation>Fälliges ü&amp;ben</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Good score!</source>
        <translation>Gutes Ergebnis!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Gib deinen Namen ein:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Scroll up</source>
        <translation>Nach oben scrollen</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Nach unten scrollen</translation>
    </message>
</context>
<context>
    <name>GameFigures</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A part of the Bible, from its first book to its last.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2: %2 comes %n book(s) later.</source>
        <extracomment>%1 is the book that was due, %2 the book clicked instead; %n counts the books between them.</extracomment>
        <translation>
            <numerusform>Als %1 dran war, wurde %2 angeklickt: %2 kommt %n Buch später.</numerusform>
            <numerusform>Als %1 dran war, wurde %2 angeklickt: %2 kommt %n Bücher später.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2: %2 comes %n book(s) earlier.</source>
        <translation>
            <numerusform>Als %1 dran war, wurde %2 angeklickt: %2 kommt %n Buch früher.</numerusform>
            <numerusform>Als %1 dran war, wurde %2 angeklickt: %2 kommt %n Bücher früher.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2 %3 times: %2 comes %n book(s) later.</source>
        <extracomment>%1 is the book that was due, %2 the book clicked instead, %3 how often; %n counts the books between them.</extracomment>
        <translation>
            <numerusform>Als %1 dran war, wurde %3-mal %2 angeklickt: %2 kommt %n Buch später.</numerusform>
            <numerusform>Als %1 dran war, wurde %3-mal %2 angeklickt: %2 kommt %n Bücher später.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2 %3 times: %2 comes %n book(s) earlier.</source>
        <translation>
            <numerusform>Als %1 dran war, wurde %3-mal %2 angeklickt: %2 kommt %n Buch früher.</numerusform>
            <numerusform>Als %1 dran war, wurde %3-mal %2 angeklickt: %2 kommt %n Bücher früher.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The step to the first book of a game, which starts at the Start key rather than at a book.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <extracomment>A step of a game: from one book to the next, and the seconds it took.</extracomment>
        <translation>%1 – %2: %3</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Your best time so far</source>
        <translation>Deine bisher beste Zeit</translation>
    </message>
    <message>
        <source>Level with your best (%1)</source>
        <translation>Genauso schnell wie deine Bestzeit (%1)</translation>
    </message>
    <message>
        <source>%1 slower than your best (%2)</source>
        <translation>%1 langsamer als deine Bestzeit (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1; level with your usual time (%2), the middle of your last %n games.</source>
        <extracomment>%1 compares with the best time; then how the time compares with the middle of the last %n games (%2 is that time).</extracomment>
        <translation>
            <numerusform>%1; genauso schnell wie deine übliche Zeit (%2), der mittlere Wert aus %n Spiel.</numerusform>
            <numerusform>%1; genauso schnell wie deine übliche Zeit (%2), der mittlere Wert deiner letzten %n Spiele.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 slower than your usual time (%3), the middle of your last %n games.</source>
        <extracomment>%1 compares with the best time, %2 is how much slower than the usual time %3; %n counts the games.</extracomment>
        <translation>
            <numerusform>%1; %2 langsamer als deine übliche Zeit (%3), der mittlere Wert aus %n Spiel.</numerusform>
            <numerusform>%1; %2 langsamer als deine übliche Zeit (%3), der mittlere Wert deiner letzten %n Spiele.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 faster than your usual time (%3), the middle of your last %n games.</source>
        <translation>
            <numerusform>%1; %2 schneller als deine übliche Zeit (%3), der mittlere Wert aus %n Spiel.</numerusform>
            <numerusform>%1; %2 schneller als deine übliche Zeit (%3), der mittlere Wert deiner letzten %n Spiele.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game has no clicks.</source>
        <translation>Das Spiel hat keine Klicks.</translation>
    </message>
    <message>
        <source>Click %1 of the game lies before the click ahead of it (%2 s).</source>
        <translation>Klick %1 des Spiels liegt zeitlich vor dem Klick davor (%2 s).</translation>
    </message>
    <message>
        <source>Click %1 of the game was due %2 where the game had no book due.</source>
        <translation>Bei Klick %1 des Spiels war %2 dran, obwohl im Spiel gar kein Buch dran war.</translation>
    </message>
    <message>
        <source>Click %1 of the game was due %2 where the game had %3 due.</source>
        <translation>Bei Klick %1 des Spiels war %2 dran, obwohl im Spiel %3 dran war.</translation>
    </message>
    <message>
        <source>The game ends with %1 books of %2 found.</source>
        <translation>Das Spiel endet mit %1 von %2 gefundenen Büchern.</translation>
    </message>
    <message>
        <source>Click %1 of the game names a book outside 0 to %4 (due %2, clicked %3).</source>
        <extracomment>%4 is the last book&apos;s number, 65 of the 66 books.</extracomment>
        <translation>Klick %1 des Spiels nennt ein Buch außerhalb von 0 bis %4 (dran: %2, angeklickt: %3).</translation>
    </message>
    <message>
        <source>Your best time so far.</source>
        <translation>Deine bisher beste Zeit.</translation>
    </message>
    <message>
        <source>Level with your best (%1).</source>
        <translation>Genauso schnell wie deine Bestzeit (%1).</translation>
    </message>
    <message>
        <source>%1 slower than your best (%2).</source>
        <translation>%1 langsamer als deine Bestzeit (%2).</translation>
    </message>
    <message>
        <source>Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. No wrong clicks.</source>
        <extracomment>%1 counts the books, %2 is the slowest section and %3 its time.</extracomment>
        <translation>Sekunden, die du für jedes der %1 Bücher gebraucht hast, nach Abschnitten gefärbt. Langsamster Abschnitt: %2, %3. Keine Fehlklicks.</translation>
    </message>
    <message>
        <source>Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. Most wrong clicks: %4, %5.</source>
        <extracomment>%1 counts the books, %2 is the slowest section and %3 its time, %4 the section with the most wrong clicks and %5 their count.</extracomment>
        <translation>Sekunden, die du für jedes der %1 Bücher gebraucht hast, nach Abschnitten gefärbt. Langsamster Abschnitt: %2, %3. Die meisten Fehlklicks: %4, %5.</translation>
    </message>
</context>
<context>
    <name>GamePause</name>
    <message>
        <source>Res&amp;ume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>High Scores</source>
        <extracomment>The window&apos;s title after a finished game; %1 is its time, as the clock shows it.</extracomment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>You completed the game in %1</source>
        <translation>Du hast das Spiel in %1 geschafft</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <translation>Platz %1: %2, %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The title of the high scores of an order other than the Protestant 66, such as &quot;High Scores (Catholic)&quot;, short enough for its title bar.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Catholic</source>
        <translation>Katholisch</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>Orthodox</translation>
    </message>
    <message>
        <source>Luther</source>
        <translation>Luther</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The form of a date (QLocale::toString pattern): German &quot;d. MMMM yyyy&quot;, Korean &quot;yyyy년 M월 d일&quot;.</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Storing a finished game</source>
        <translation>Speichern eines beendeten Spiels</translation>
    </message>
    <message>
        <source>Reading the game history</source>
        <translation>Lesen der Spielchronik</translation>
    </message>
    <message>
        <source>The table %1 has the columns (%2) where (%3) belong.</source>
        <translation>Die Tabelle %1 hat die Spalten (%2), richtig wären (%3).</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>Die Tabelle %1 fehlt.</translation>
    </message>
    <message>
        <source>The column %1 of the table %2 is of type %3 where %4 belongs.</source>
        <translation>Die Spalte %1 der Tabelle %2 hat den Typ %3, richtig wäre %4.</translation>
    </message>
    <message>
        <source>The table %1 is not STRICT.</source>
        <translation>Die Tabelle %1 ist nicht STRICT.</translation>
    </message>
    <message>
        <source>The column id of the table games is not its key.</source>
        <translation>Die Spalte id der Tabelle games ist nicht ihr Schlüssel.</translation>
    </message>
    <message>
        <source>The history has the version %1, which no build writes.</source>
        <translation>Die Spielchronik hat die Version %1, die von keiner Programmversion geschrieben wird.</translation>
    </message>
    <message>
        <source>A game has the key %1, which is no positive number.</source>
        <translation>Ein Spiel hat den Schlüssel %1, der keine positive Zahl ist.</translation>
    </message>
    <message>
        <source>Game %1 is of kind %2, which this program does not know.</source>
        <translation>Spiel %1 ist von der Art %2, die dieses Programm nicht kennt.</translation>
    </message>
    <message>
        <source>Game %1 is a whole game of books %2 to %3.</source>
        <translation>Spiel %1 ist ein ganzes Spiel mit den Büchern %2 bis %3.</translation>
    </message>
    <message>
        <source>Game %1 is not stored.</source>
        <translation>Spiel %1 ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>Game %1 is damaged. %2</source>
        <translation>Spiel %1 ist beschädigt. %2</translation>
    </message>
    <message>
        <source>Game %1 counts %2 wrong clicks, its clicks hold %3.</source>
        <translation>Spiel %1 zählt %2 Fehlklicks, seine Klicks enthalten aber %3.</translation>
    </message>
    <message>
        <source>Game %1 lasts %2 s, but its last click came at %3 s.</source>
        <translation>Spiel %1 dauert %2 s, aber sein letzter Klick war bei %3 s.</translation>
    </message>
    <message>
        <source>The clicks of game %1 belong to no stored game.</source>
        <translation>Die Klicks von Spiel %1 gehören zu keinem gespeicherten Spiel.</translation>
    </message>
    <message>
        <source>Game %1 holds %2 s for %3, which its clicks do not make.</source>
        <translation>Spiel %1 enthält %2 s für %3, was sich aus seinen Klicks nicht ergibt.</translation>
    </message>
    <message>
        <source>The games table is damaged: the index of its books misses game %1.</source>
        <translation>Die Tabelle games ist beschädigt: Im Index ihrer Bücher fehlt Spiel %1.</translation>
    </message>
    <message>
        <source>The games table is damaged: game %1 comes after game %2 in a list that falls.</source>
        <translation>Die Tabelle games ist beschädigt: Spiel %1 kommt in einer absteigenden Liste nach Spiel %2.</translation>
    </message>
    <message>
        <source>The file holds no game history.</source>
        <translation>Die Datei enthält keine Spielchronik.</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>Lesen der Spieler</translation>
    </message>
    <message>
        <source>Changing the players</source>
        <translation>Ändern der Spieler</translation>
    </message>
    <message>
        <source>The games table is damaged: game %1 is in its index but not in the table.</source>
        <translation>Die Tabelle games ist beschädigt: Spiel %1 steht in ihrem Index, aber nicht in der Tabelle.</translation>
    </message>
    <message>
        <source>The players table is damaged: a player has the key %1 and the name &quot;%2&quot;.</source>
        <translation>Die Tabelle players ist beschädigt: Ein Spieler hat den Schlüssel %1 und den Namen „%2“.</translation>
    </message>
    <message>
        <source>The players table is damaged: it holds no player.</source>
        <translation>Die Tabelle players ist beschädigt: Sie enthält keinen Spieler.</translation>
    </message>
    <message>
        <source>Player %1 is not in the file.</source>
        <translation>Spieler %1 ist nicht in der Datei.</translation>
    </message>
    <message>
        <source>Game %1 plays books %2 to %3, which is no range of 0 to %4.</source>
        <extracomment>%4 is the last book&apos;s number of the game&apos;s Bible, 65 of the 66 books.</extracomment>
        <translation>Spiel %1 spielt die Bücher %2 bis %3, das ist kein Bereich innerhalb von 0 bis %4.</translation>
    </message>
    <message>
        <source>Upgrading the game history</source>
        <translation>Aktualisieren der Spielchronik</translation>
    </message>
    <message>
        <source>The table %1 is damaged: a row refers to one that is not stored.</source>
        <translation>Die Tabelle %1 ist beschädigt: Eine Zeile verweist auf eine, die nicht gespeichert ist.</translation>
    </message>
    <message>
        <source>The schedule is damaged: section %1 is in box %2, practised on &quot;%3&quot;.</source>
        <extracomment>%1 is a section&apos;s number, %2 its box, %3 the day it was practised, as stored.</extracomment>
        <translation>Der Zeitplan ist beschädigt: Abschnitt %1 steht in Fach %2, geübt am „%3“.</translation>
    </message>
    <message>
        <source>Game %1 has a section time of %2, which no game has.</source>
        <translation>Spiel %1 hat eine Abschnittszeit von %2, was kein Spiel haben kann.</translation>
    </message>
    <message>
        <source>Game %1 has a best time of %2, which no game has.</source>
        <translation>Spiel %1 hat eine Bestzeit von %2, was kein Spiel haben kann.</translation>
    </message>
    <message>
        <source>A row names a player or game that is not stored.</source>
        <translation>Eine Zeile nennt einen Spieler oder ein Spiel, das nicht gespeichert ist.</translation>
    </message>
    <message>
        <source>The table %1 is damaged: %2</source>
        <extracomment>%1 is a table of the score file, %2 what is wrong with it.</extracomment>
        <translation>Die Tabelle %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>Game %1 has the finish %2, which no game has.</source>
        <translation>Spiel %1 endete am %2, was kein Spiel haben kann.</translation>
    </message>
    <message>
        <source>Game %1 has a time of %2, which no game has.</source>
        <translation>Spiel %1 hat eine Zeit von %2, was kein Spiel haben kann.</translation>
    </message>
    <message>
        <source>Game %1 has a count of wrong clicks of %2, which no game has.</source>
        <translation>Spiel %1 zählt %2 Fehlklicks, was kein Spiel haben kann.</translation>
    </message>
    <message>
        <source>Game %1 has a click at %2, which no game has.</source>
        <translation>Spiel %1 hat einen Klick bei %2, was kein Spiel haben kann.</translation>
    </message>
    <message>
        <source>Game %1 has a click on book %2, which no game has.</source>
        <translation>Spiel %1 hat einen Klick auf Buch %2, was kein Spiel haben kann.</translation>
    </message>
    <message>
        <source>The memory of step %1 is stored, which the Bible does not have.</source>
        <translation>Das Gedächtnis für Schritt %1 ist gespeichert, den diese Bibel nicht hat.</translation>
    </message>
    <message>
        <source>The memory of step %1 is damaged.</source>
        <translation>Das Gedächtnis für Schritt %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>Game %1 has a time of section %2, which no Bible has.</source>
        <translation>Spiel %1 hat eine Zeit für Abschnitt %2, den keine Bibel hat.</translation>
    </message>
    <message>
        <source>The section times are damaged: the index of their seconds misses game %1.</source>
        <translation>Die Abschnittszeiten sind beschädigt: Im Index ihrer Sekunden fehlt Spiel %1.</translation>
    </message>
    <message>
        <source>Storing a round of calls</source>
        <translation>Speichern einer Abfragerunde</translation>
    </message>
    <message>
        <source>Reading the rounds of calls</source>
        <translation>Lesen der Abfragerunden</translation>
    </message>
    <message>
        <source>A round of calls has the key %1, which is no positive number.</source>
        <translation>Eine Abfragerunde hat den Schlüssel %1, der keine positive Zahl ist.</translation>
    </message>
    <message>
        <source>Round of calls %1 has the finish %2, which no round has.</source>
        <translation>Abfragerunde %1 endet am %2, was keine Runde haben kann.</translation>
    </message>
    <message>
        <source>Round of calls %1 is of form %2, which this program does not know.</source>
        <translation>Abfragerunde %1 hat die Form %2, die dieses Programm nicht kennt.</translation>
    </message>
    <message>
        <source>Round of calls %1 gives each call %2 seconds, which no round gives.</source>
        <translation>Abfragerunde %1 gibt jeder Frage %2 Sekunden, was keine Runde geben kann.</translation>
    </message>
    <message>
        <source>Round of calls %1 follows game %2, which no round follows.</source>
        <translation>Abfragerunde %1 folgt auf Spiel %2, worauf keine Runde folgen kann.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer numbered %2 out of its order.</source>
        <translation>Abfragerunde %1 hat eine Antwort mit der Nummer %2 außerhalb ihrer Reihenfolge.</translation>
    </message>
    <message>
        <source>Round of calls %1 calls book %2, which its Bible does not have.</source>
        <translation>Abfragerunde %1 fragt nach Buch %2, das ihre Bibel nicht hat.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer after %2 seconds, which no call lasts.</source>
        <translation>Abfragerunde %1 hat eine Antwort nach %2 Sekunden, so lange dauert keine Frage.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer marked %2, which no answer is.</source>
        <translation>Abfragerunde %1 hat eine Antwort mit der Markierung %2, die keine Antwort haben kann.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer of %2 wrong clicks, which no answer has.</source>
        <translation>Abfragerunde %1 hat eine Antwort mit %2 falschen Klicks, was keine Antwort haben kann.</translation>
    </message>
    <message>
        <source>A round of calls calls book %1, which no round of its form in its Bible can call.</source>
        <translation>Eine Abfragerunde fragt nach Buch %1, nach dem keine Runde ihrer Form in ihrer Bibel fragen kann.</translation>
    </message>
    <message>
        <source>The index of the rounds of calls is damaged: round %1 is listed under another form.</source>
        <translation>Der Index der Abfragerunden ist beschädigt: Runde %1 steht unter einer anderen Form.</translation>
    </message>
    <message>
        <source>The file holds no rounds of calls.</source>
        <translation>Die Datei enthält keine Abfragerunden.</translation>
    </message>
    <message>
        <source>Round of calls %1 is not stored.</source>
        <translation>Abfragerunde %1 ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>The table %1 is damaged: its index %2 disagrees with it.</source>
        <extracomment>%1 is a table of the score file, %2 one of its indexes.</extracomment>
        <translation>Die Tabelle %1 ist beschädigt: Ihr Index %2 stimmt nicht mit ihr überein.</translation>
    </message>
    <message>
        <source>The table %1 is not as the version before left it.</source>
        <extracomment>%1 is a table of the score file.</extracomment>
        <translation>Die Tabelle %1 ist nicht so, wie die vorige Version sie hinterlassen hat.</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>%1, %2</source>
        <extracomment>The date and the time of day a game was finished.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, practice of %2</source>
        <translation>%1, Übung „%2“</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>Fehlklicks</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>A game</source>
        <translation>Ein Spiel</translation>
    </message>
    <message>
        <source>Click the books in the order of the Bible: first %1, then %2, and so on to %3.</source>
        <translation>Klicke die Bücher in der Reihenfolge der Bibel an: Zuerst kommt %1, dann %2 und so weiter, zuletzt %3.</translation>
    </message>
    <message>
        <source>Each book you find slides down to its place below the board. A click on a book that is not next does nothing, but the clock runs on, so it costs you time.</source>
        <translation>Jedes Buch, das du findest, gleitet an seinen Platz unter dem Spielfeld. Ein Klick auf ein Buch, das noch nicht dran ist, bewirkt nichts, aber die Uhr läuft weiter, und das kostet dich Zeit.</translation>
    </message>
    <message>
        <source>When the last book is found, the clock stops. If your time is one of the 17 best, you write your name into the score table. Scores &gt; Show HighScores shows it.</source>
        <translation>Wenn das letzte Buch gefunden ist, hält die Uhr an. Gehört deine Zeit zu den 17 besten, trägst du deinen Namen in die Bestenliste ein. Bestzeiten &gt; Bestenliste anzeigen zeigt sie dir.</translation>
    </message>
    <message>
        <source>Learning the order</source>
        <translation>Die Reihenfolge lernen</translation>
    </message>
    <message>
        <source>Learn &gt; Practise Section lets you play one part of the Bible, Practise My Weak Spots picks the books you find hardest, and Progress shows your times by date and what to practise today.</source>
        <translation>Mit Lernen &gt; Abschnitt üben spielst du nur einen Teil der Bibel, Meine Schwachstellen üben wählt die Bücher aus, die dir am schwersten fallen, und Fortschritt zeigt deine Zeiten nach Datum und was du heute üben solltest.</translation>
    </message>
    <message>
        <source>Seeing the board</source>
        <translation>Die Ansicht des Spielfelds</translation>
    </message>
    <message numerus="yes">
        <source>Press %1 (Game &gt; Start). The %n books of the Bible are mixed up on the board, and the clock starts.</source>
        <translation>
            <numerusform>Drücke %1 (Spiel &gt; Starten). Das %n Buch der Bibel wird auf dem Spielfeld durcheinandergemischt, und die Uhr läuft los.</numerusform>
            <numerusform>Drücke %1 (Spiel &gt; Starten). Die %n Bücher der Bibel werden auf dem Spielfeld durcheinandergemischt, und die Uhr läuft los.</numerusform>
        </translation>
    </message>
    <message>
        <source>Learn &gt; Review Last Game (%1) shows how your last game went: which books took you longest and which ones you mixed up. Click a book&apos;s name to read about it.</source>
        <translation>Lernen &gt; Rückblick auf das letzte Spiel (%1) zeigt dir, wie dein letztes Spiel gelaufen ist: für welche Bücher du am längsten gebraucht hast und welche du verwechselt hast. Klicke auf den Namen eines Buches, um etwas darüber zu lesen.</translation>
    </message>
    <message>
        <source>Options &gt; Zoom In (%1) and Zoom Out (%2) make the board bigger or smaller, Actual Size (%3) brings it back, and Fit Board to Window makes it fill the window.</source>
        <translation>Optionen &gt; Vergrößern (%1) und Verkleinern (%2) machen das Spielfeld größer oder kleiner, Originalgröße (%3) stellt die normale Größe wieder her, und Spielfeld an Fenster anpassen lässt es das ganze Fenster füllen.</translation>
    </message>
    <message>
        <source>Type the first letters of a book&apos;s name to move to it, and press Enter to click it. Options &gt; Speak reads out the next book to find, Sounds plays a sound for each right and wrong book, and High Contrast shows white names on black buttons. The game remembers these options.</source>
        <translation>Tippe die ersten Buchstaben eines Buchnamens, um zu dem Buch zu springen, und drücke die Eingabetaste, um es anzuklicken. Optionen &gt; Vorlesen sagt das nächste gesuchte Buch an, Töne spielt einen Ton für jedes richtige und falsche Buch, und Hoher Kontrast zeigt weiße Namen auf schwarzen Knöpfen. Das Spiel merkt sich diese Optionen.</translation>
    </message>
    <message>
        <source>Learn &gt; Calls trains where each book stands. Where Is It? names a book and you click its place on a board whose names are hidden; Before and After asks for the books on either side of the one named; Next Book asks for the book that follows. Each call has its own clock, and Take Turns lets several players answer call by call.</source>
        <translation>Mit Lernen &gt; Abfragen übst du, wo jedes Buch steht. Bei „Wo steht es?“ wird ein Buch genannt, und du klickst seinen Platz auf einem Spielfeld an, dessen Namen verborgen sind; bei „Davor und danach“ suchst du die Bücher vor und nach dem genannten; bei „Nächstes Buch“ das Buch, das darauf folgt. Jede Frage hat ihre eigene Uhr, und mit „Reihum spielen“ antworten mehrere Spieler abwechselnd, Frage für Frage.</translation>
    </message>
</context>
<context>
    <name>JoinClassDialog</name>
    <message>
        <source>Join a Class</source>
        <translation>Klasse beitreten</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>The code is not this class&apos;s code.</source>
        <translation>Das ist nicht der Code dieser Klasse.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection: the class database is not running there.</source>
        <translation>Der Server %1 hat die Verbindung abgelehnt: Die Klassendatenbank läuft dort nicht.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n seconds.</source>
        <translation>
            <numerusform>Der Server %1 hat nicht innerhalb von %n Sekunde geantwortet.</numerusform>
            <numerusform>Der Server %1 hat nicht innerhalb von %n Sekunden geantwortet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s name %1 is not known on this network.</source>
        <translation>Den Servernamen %1 kennt dieses Netzwerk nicht.</translation>
    </message>
    <message>
        <source>The class database on %1 does not know this class.</source>
        <translation>Die Klassendatenbank auf %1 kennt diese Klasse nicht.</translation>
    </message>
    <message>
        <source>The class could not be reached at %1: %2</source>
        <translation>Die Klasse war auf %1 nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The address is not a class&apos;s address: paste the whole line after &quot;Address:&quot; as your teacher gave it.</source>
        <translation>Das ist keine Adresse einer Klasse: Füge die ganze Zeile nach „Address:“ ein, so wie du sie von deiner Lehrkraft bekommen hast.</translation>
    </message>
    <message>
        <source>The code is missing: type the code your teacher gave you.</source>
        <translation>Der Code fehlt: Tippe den Code ein, den du von deiner Lehrkraft bekommen hast.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbindung mit %1 wird hergestellt...</translation>
    </message>
    <message>
        <source>Joining the class</source>
        <translation>Beitreten zur Klasse</translation>
    </message>
    <message>
        <source>Class %1: pick your name.</source>
        <translation>Klasse %1: Wähle deinen Namen.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>This language does not offer the Bible being played, so the board changes to its Protestant Bible. A game is being played. Change the language and reset the board?</source>
        <translation>Diese Sprache bietet die gespielte Bibel nicht an, daher wechselt das Spielfeld zu ihrer evangelischen Bibel. Ein Spiel läuft. Die Sprache wechseln und das Spielfeld zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>LearnActions</name>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>Your weak spots are found in the games you finish. Finish a game or a drill first, then practise them.</source>
        <translation>Deine Schwachstellen werden aus den Spielen ermittelt, die du beendest. Beende zuerst ein Spiel oder eine Übung, dann kannst du sie üben.</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>Changing the player&apos;s class</source>
        <translation>Ändern der Klasse des Spielers</translation>
    </message>
    <message>
        <source>Keeping a game to send to the class</source>
        <translation>Aufbewahren eines Spiels für das Senden an die Klasse</translation>
    </message>
    <message>
        <source>Reading the games waiting to be sent</source>
        <translation>Lesen der Spiele, die auf das Senden warten</translation>
    </message>
    <message>
        <source>A waiting game&apos;s clicks are damaged.</source>
        <translation>Die Klicks eines wartenden Spiels sind beschädigt.</translation>
    </message>
    <message>
        <source>A waiting game is damaged.</source>
        <translation>Ein wartendes Spiel ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Loading a picture</source>
        <translation>Laden eines Bildes</translation>
    </message>
    <message>
        <source>The picture file is cut short.</source>
        <translation>Die Bilddatei ist unvollständig.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>Das Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
</context>
<context>
    <name>PlayerMenu</name>
    <message>
        <source>Pl&amp;ayer</source>
        <translation>S&amp;pieler</translation>
    </message>
    <message>
        <source>&amp;New Player...</source>
        <translation>&amp;Neuer Spieler...</translation>
    </message>
    <message>
        <source>&amp;Rename Player...</source>
        <translation>Spieler &amp;umbenennen...</translation>
    </message>
    <message>
        <source>Re&amp;move Player...</source>
        <translation>Spieler &amp;entfernen...</translation>
    </message>
</context>
<context>
    <name>PlayerNameDialog</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Name des Spielers</translation>
    </message>
    <message>
        <source>Type the player&apos;s name.</source>
        <translation>Gib den Namen des Spielers ein.</translation>
    </message>
    <message>
        <source>There is a player called %1 already. Choose another name.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>Es gibt schon einen Spieler namens %1. Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Neuer Spieler</translation>
    </message>
    <message>
        <source>Rename Player</source>
        <translation>Spieler umbenennen</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>Der letzte Spieler kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Remove %1 and forget their games?</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 entfernen und die zugehörigen Spiele vergessen?</translation>
    </message>
    <message>
        <source>A name cannot hold a control character, such as a tab or a line break.</source>
        <translation>Ein Name darf kein Steuerzeichen enthalten, etwa einen Tabulator oder einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>A name cannot hold a character that turns the direction of the text, which would show it in another order.</source>
        <translation>Ein Name darf kein Zeichen enthalten, das die Schreibrichtung umkehrt, denn dann erschiene er in anderer Reihenfolge.</translation>
    </message>
    <message>
        <source>This name shows nothing: type at least one letter, digit or sign.</source>
        <translation>Dieser Name zeigt nichts an: Gib mindestens einen Buchstaben, eine Ziffer oder ein Zeichen ein.</translation>
    </message>
    <message>
        <source>%1 was removed in another copy of Quillery, so this game is not kept in any history.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 wurde in einem anderen geöffneten Quillery entfernt, deshalb wird dieses Spiel in keiner Chronik gespeichert.</translation>
    </message>
    <message>
        <source>Removing %1 and their games...</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 und die zugehörigen Spiele werden entfernt …</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Quillery: %1</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Quillery: %1</translation>
    </message>
    <message>
        <source>Quillery: %1 practising %2</source>
        <extracomment>%1 is the player&apos;s name, %2 the section or books practised.</extracomment>
        <translation>Quillery: %1, Übung „%2“</translation>
    </message>
    <message>
        <source>whole game</source>
        <translation>ganzes Spiel</translation>
    </message>
    <message>
        <source>section drill</source>
        <translation>Abschnittsübung</translation>
    </message>
    <message>
        <source>weak-spot drill</source>
        <translation>Schwachstellenübung</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Best whole game (s)</source>
        <translation>Bestzeit ganzes Spiel (s)</translation>
    </message>
    <message>
        <source>Wrong clicks in the last 5</source>
        <translation>Fehlklicks in den letzten 5</translation>
    </message>
    <message>
        <source>Sections due today</source>
        <translation>Heute fällige Abschnitte</translation>
    </message>
    <message>
        <source>Weakest section</source>
        <translation>Schwächster Abschnitt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>Fehlklicks</translation>
    </message>
    <message>
        <source>Protestant</source>
        <translation>Evangelisch</translation>
    </message>
    <message>
        <source>Protestant, Luther&apos;s order</source>
        <translation>Evangelisch, Luthers Reihenfolge</translation>
    </message>
    <message>
        <source>Catholic</source>
        <translation>Katholisch</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>Orthodox</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bibel</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A practice range of the board, from its first book to its last.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Sections: last practised, best time, wrong clicks in the last five games and drills, and when each is due</source>
        <translation>Abschnitte: zuletzt geübt, Bestzeit, Fehlklicks in den letzten fünf Spielen und Übungen und wann jeder wieder fällig ist</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>Zuletzt geübt</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Wrong clicks in the last five</source>
        <translation>Fehlklicks in den letzten fünf</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Wrong clicks while a book of the section was due, in your last five games and drills</source>
        <translation>Fehlklicks, während ein Buch des Abschnitts dran war, in deinen letzten fünf Spielen und Übungen</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Practise %1</source>
        <translation>%1 üben</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>nicht gespielt</translation>
    </message>
    <message>
        <source>Holding it back most:</source>
        <translation>Am meisten hält es zurück:</translation>
    </message>
    <message>
        <source>Chance of a game with no wrong click today: %1 %</source>
        <extracomment>%1 is a whole number of per cent, as &quot;34&quot;.</extracomment>
        <translation>Chance auf ein Spiel ohne falschen Klick heute: %1 %</translation>
    </message>
    <message>
        <source>Holding it back most: %1</source>
        <extracomment>%1 lists the steps, as &quot;Micah to Nahum and Ruth to 1 Samuel&quot;.</extracomment>
        <translation>Am meisten hält es zurück: %1</translation>
    </message>
    <message>
        <source>Progress: %1</source>
        <extracomment>The title of a pupil&apos;s progress as the teacher sees it: %1 names the class and the pupil.</extracomment>
        <translation>Fortschritt: %1</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>Times by date</source>
        <translation>Zeiten nach Datum</translation>
    </message>
    <message>
        <source>Drill of %1, %2: %3</source>
        <translation>Übung „%1“, %2: %3</translation>
    </message>
    <message>
        <source>Whole game, %1: %2</source>
        <translation>Ganzes Spiel, %1: %2</translation>
    </message>
    <message>
        <source>No whole game stored yet.</source>
        <translation>Noch kein ganzes Spiel gespeichert.</translation>
    </message>
    <message>
        <source>Whole games: %1; best %2.</source>
        <translation>Ganze Spiele: %1; Bestzeit %2.</translation>
    </message>
    <message>
        <source> No drill of %1 yet.</source>
        <translation> Noch keine Übung „%1“.</translation>
    </message>
    <message>
        <source> Drills of %1: %2; best %3.</source>
        <translation> Übungen „%1“: %2; Bestzeit %3.</translation>
    </message>
    <message>
        <source>Finish a game to see your times by date.</source>
        <translation>Beende ein Spiel, um deine Zeiten nach Datum zu sehen.</translation>
    </message>
    <message>
        <source>No whole game yet, and no drill of %1: finish one to see your times by date.</source>
        <translation>Noch kein ganzes Spiel und keine Übung „%1“: Beende eins davon, um deine Zeiten nach Datum zu sehen.</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>Whole games</source>
        <translation>Ganze Spiele</translation>
    </message>
    <message>
        <source>Best so far</source>
        <translation>Bisherige Bestzeit</translation>
    </message>
    <message>
        <source>Drills of %1</source>
        <translation>Übungen „%1“</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review</source>
        <translation>Rückblick</translation>
    </message>
    <message>
        <source>Review: %1, %2</source>
        <extracomment>The window&apos;s title: the date a game was finished, and its time.</extracomment>
        <translation>Rückblick: %1, %2</translation>
    </message>
    <message>
        <source>Review: Practice of %1, %2, %3</source>
        <translation>Rückblick: Übung „%1“, %2, %3</translation>
    </message>
    <message>
        <source>Finish a game to see how it went.</source>
        <translation>Beende ein Spiel, um zu sehen, wie es gelaufen ist.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n wrong click(s). %3</source>
        <extracomment>%1 is the date, %2 the time, %3 how the time compares with earlier games.</extracomment>
        <translation>
            <numerusform>%1: %2, %n Fehlklick. %3</numerusform>
            <numerusform>%1: %2, %n Fehlklicks. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Practice of %1, %2: %3, %n wrong click(s). %4</source>
        <extracomment>%1 is the part of the Bible the drill played, %2 the date, %3 the time, %4 how it compares.</extracomment>
        <translation>
            <numerusform>Übung „%1“, %2: %3, %n Fehlklick. %4</numerusform>
            <numerusform>Übung „%1“, %2: %3, %n Fehlklicks. %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Sections of this game</source>
        <translation>Abschnitte dieses Spiels</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>Fehlklicks</translation>
    </message>
    <message>
        <source>Your best</source>
        <translation>Deine Bestzeit</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Your best for %1 in this drill and the games and drills before it.</source>
        <translation>Deine Bestzeit für %1 in dieser Übung und den Spielen und Übungen davor.</translation>
    </message>
    <message>
        <source>Why these books</source>
        <translation>Warum diese Bücher</translation>
    </message>
    <message>
        <source>Your best and your usual time here are of these books in this drill and the games and drills before it.</source>
        <translation>Deine Bestzeit und deine übliche Zeit beziehen sich hier auf diese Bücher in dieser Übung und den Spielen und Übungen davor.</translation>
    </message>
    <message>
        <source>Mix-ups in this game</source>
        <translation>Verwechslungen in diesem Spiel</translation>
    </message>
    <message>
        <source>No wrong clicks in this game.</source>
        <translation>Keine Fehlklicks in diesem Spiel.</translation>
    </message>
    <message>
        <source>Your most frequent mix-ups in the last 20 games</source>
        <translation>Deine häufigsten Verwechslungen in den letzten 20 Spielen</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Keine.</translation>
    </message>
    <message>
        <source>The slowest steps of this game</source>
        <translation>Die langsamsten Schritte dieses Spiels</translation>
    </message>
    <message>
        <source>Your best here is of this section in every game and drill so far; your usual time is of your drills of it.</source>
        <translation>Deine Bestzeit bezieht sich hier auf diesen Abschnitt in allen bisherigen Spielen und Übungen, deine übliche Zeit auf deine Übungen dieses Abschnitts.</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Chart of the game</source>
        <translation>Diagramm des Spiels</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a book, %2 the seconds it took to find.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2; wrong clicks: %3</source>
        <extracomment>%1 is a book, %2 the seconds it took to find, %3 the books clicked wrongly while it was due.</extracomment>
        <translation>%1: %2; Fehlklicks: %3</translation>
    </message>
</context>
<context>
    <name>ReviewHistory</name>
    <message>
        <source>Review History</source>
        <translation>Frühere Spiele</translation>
    </message>
    <message>
        <source>Finished games, newest first</source>
        <translation>Beendete Spiele, neueste zuerst</translation>
    </message>
    <message>
        <source>No game is stored yet. Finish a game to see it here.</source>
        <translation>Es ist noch kein Spiel gespeichert. Beende ein Spiel, dann siehst du es hier.</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>This game is no longer stored: its player was removed in another copy of Quillery. The list now shows the games that are.</source>
        <translation>Dieses Spiel ist nicht mehr gespeichert: Sein Spieler wurde in einem anderen geöffneten Quillery entfernt. Die Liste zeigt jetzt die Spiele, die noch da sind.</translation>
    </message>
</context>
<context>
    <name>RoundReview</name>
    <message>
        <source>Review of a Round</source>
        <translation>Rückblick auf eine Runde</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Book called</source>
        <translation>Gefragtes Buch</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>This round is no longer stored: its player was removed.</source>
        <translation>Diese Runde ist nicht mehr gespeichert: Ihr Spieler wurde entfernt.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n calls right, in %4 seconds.</source>
        <translation>
            <numerusform>%1 (%2): %3 von %n Frage richtig, in %4 Sekunden.</numerusform>
            <numerusform>%1 (%2): %3 von %n Fragen richtig, in %4 Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message numerus="yes">
        <source>Found after %n wrong place(s)</source>
        <translation>
            <numerusform>Nach %n falschen Platz gefunden</numerusform>
            <numerusform>Nach %n falschen Plätzen gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Right, among the slowest</source>
        <translation>Richtig, unter den langsamsten</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>Nothing is due today.</source>
        <translation>Heute ist nichts fällig.</translation>
    </message>
    <message>
        <source>All ten sections are due today.</source>
        <translation>Heute sind alle zehn Abschnitte fällig.</translation>
    </message>
    <message numerus="yes">
        <source>%n more section(s)</source>
        <translation>
            <numerusform>%n weiterer Abschnitt</numerusform>
            <numerusform>%n weitere Abschnitte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is due today.</source>
        <extracomment>%1 names the sections due today; %n counts them.</extracomment>
        <translation>
            <numerusform>Heute fällig: %1.</numerusform>
            <numerusform>Heute fällig: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>due</source>
        <translation>fällig</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>in %n Tag</numerusform>
            <numerusform>in %n Tagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>Opening the score file</source>
        <translation>Öffnen der Punktedatei</translation>
    </message>
    <message>
        <source>The score file has no table highscores.</source>
        <translation>Die Punktedatei hat keine Tabelle highscores.</translation>
    </message>
    <message>
        <source>The table highscores has no field %1.</source>
        <translation>Die Tabelle highscores hat kein Feld %1.</translation>
    </message>
    <message>
        <source>The score file is empty.</source>
        <translation>Die Punktedatei ist leer.</translation>
    </message>
    <message>
        <source>The score file is read-only.</source>
        <translation>Die Punktedatei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The folder of the score file is read-only, so no score can be stored in it.</source>
        <translation>Der Ordner der Punktedatei ist schreibgeschützt, daher kann darin kein Ergebnis gespeichert werden.</translation>
    </message>
    <message>
        <source>Making the data folder</source>
        <translation>Anlegen des Datenordners</translation>
    </message>
    <message>
        <source>The data folder cannot be made, so no score can be stored.</source>
        <translation>Der Datenordner kann nicht angelegt werden, daher kann kein Ergebnis gespeichert werden.</translation>
    </message>
    <message>
        <source>Opening the data folder</source>
        <translation>Öffnen des Datenordners</translation>
    </message>
    <message>
        <source>The data folder is read-only, so no score can be stored in it.</source>
        <translation>Der Datenordner ist schreibgeschützt, daher kann darin kein Ergebnis gespeichert werden.</translation>
    </message>
    <message>
        <source>Moving aside the journal of an earlier score file</source>
        <translation>Beiseitelegen des Journals einer früheren Punktedatei</translation>
    </message>
    <message>
        <source>It would be played back into the new score file.</source>
        <translation>Es würde in die neue Punktedatei zurückgespielt.</translation>
    </message>
    <message>
        <source>Copying the empty score file</source>
        <translation>Kopieren der leeren Punktedatei</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Creating the table %1</source>
        <extracomment>%1 is the name of a table of high scores in the score file.</extracomment>
        <translation>Anlegen der Tabelle %1</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>Law</source>
        <translation>Gesetz</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschichtsbücher</translation>
    </message>
    <message>
        <source>After the Exile</source>
        <translation>Nach dem Exil</translation>
    </message>
    <message>
        <source>Poetry and Wisdom</source>
        <translation>Poetische Bücher</translation>
    </message>
    <message>
        <source>Major Prophets</source>
        <translation>Große Propheten</translation>
    </message>
    <message>
        <source>Minor Prophets</source>
        <translation>Kleine Propheten</translation>
    </message>
    <message>
        <source>Gospels and Acts</source>
        <translation>Evangelien und Apostelgeschichte</translation>
    </message>
    <message>
        <source>Paul&apos;s Letters</source>
        <translation>Paulusbriefe</translation>
    </message>
    <message>
        <source>Other Letters</source>
        <translation>Allgemeine Briefe</translation>
    </message>
    <message>
        <source>Revelation</source>
        <translation>Offenbarung</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your choices cannot be remembered: the settings file %1 cannot be written. The game goes on with them until you close it.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Deine Einstellungen können nicht gespeichert werden: Die Einstellungsdatei %1 lässt sich nicht schreiben. Bis du das Spiel schließt, gelten sie weiter.</translation>
    </message>
</context>
<context>
    <name>TakeTurns</name>
    <message>
        <source>Take Turns</source>
        <translation>Reihum spielen</translation>
    </message>
    <message>
        <source>Choose two to six players. They answer the calls in turn, in the order of the list.</source>
        <translation>Wähle zwei bis sechs Spieler. Sie beantworten die Fragen abwechselnd, in der Reihenfolge der Liste.</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Spieler:</translation>
    </message>
    <message>
        <source>&amp;Calls:</source>
        <translation>&amp;Abfrage:</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A spoken game time: %1 is the minutes (&quot;1 minute&quot;), %2 the seconds (&quot;5 seconds&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Bringing the game history up to date...</source>
        <translation>Die Spielchronik wird auf den neuesten Stand gebracht …</translation>
    </message>
</context>
<context>
    <name>WeakSpots</name>
    <message>
        <source>%1 took you %2 to find on average</source>
        <translation>%1 hat dich im Schnitt %2 Suchzeit gekostet</translation>
    </message>
    <message>
        <source>when %1 was due, you clicked a wrong book once</source>
        <translation>als %1 dran war, hast du einmal ein falsches Buch angeklickt</translation>
    </message>
    <message>
        <source>when %1 was due, you clicked a wrong book %2 times</source>
        <translation>als %1 dran war, hast du %2-mal ein falsches Buch angeklickt</translation>
    </message>
    <message numerus="yes">
        <source>Chosen from your last %n game(s) and drills: %1.</source>
        <extracomment>%1 lists why the books were chosen; %n counts the games and drills they were chosen from.</extracomment>
        <translation>
            <numerusform>Ausgewählt aus %n Spiel oder Übung: %1.</numerusform>
            <numerusform>Ausgewählt aus deinen letzten %n Spielen und Übungen: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZoomActions</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Fit Board to Window</source>
        <translation>Spielfeld an Fenster &amp;anpassen</translation>
    </message>
</context>
</TS>
