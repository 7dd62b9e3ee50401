<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccessOptions</name>
    <message>
        <source>No speech service was found on this computer. Speak needs speech-dispatcher with a voice installed.</source>
        <translation>No speech service was found on this computer. Speak needs speech-dispatcher with a voice installed.</translation>
    </message>
    <message>
        <source>Find %1</source>
        <extracomment>Spoken at the start of a game: the first book to find.</extracomment>
        <translation>Find %1</translation>
    </message>
    <message>
        <source>%1 complete. %2</source>
        <extracomment>Spoken after the last book of a section: the section&apos;s name, then the next book.</extracomment>
        <translation>%1 complete. %2</translation>
    </message>
    <message>
        <source>%1, not yet</source>
        <extracomment>Spoken after a click on a book that is not due yet.</extracomment>
        <translation>%1, not yet</translation>
    </message>
    <message>
        <source>Finished in %1.</source>
        <extracomment>Spoken when the last book is found: the game&apos;s time (&quot;1 minute 5 seconds&quot;).</extracomment>
        <translation>Finished in %1.</translation>
    </message>
</context>
<context>
    <name>AllPlayers</name>
    <message>
        <source>All Players</source>
        <translation>All Players</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Games played</translation>
    </message>
    <message>
        <source>Best whole game</source>
        <translation>Best whole game</translation>
    </message>
    <message>
        <source>Wrong clicks, last 5</source>
        <translation>Wrong clicks, last 5</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Due today</translation>
    </message>
    <message>
        <source>Weakest section</source>
        <translation>Weakest section</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>players.csv</source>
        <translation>players.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>The players could not be written to %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what went wrong.</extracomment>
        <translation>The players could not be written to %1: %2</translation>
    </message>
    <message>
        <source>Exporting every player&apos;s games...</source>
        <translation>Exporting every player&apos;s games...</translation>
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
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Best Rounds</source>
        <translation>Best Rounds</translation>
    </message>
    <message>
        <source>&amp;Calls:</source>
        <translation>&amp;Calls:</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>&amp;Review Round...</source>
        <translation>&amp;Review Round...</translation>
    </message>
    <message>
        <source>No round of %1 is stored yet for this player and Bible. Play one from Learn &gt; Calls.</source>
        <translation>No round of %1 is stored yet for this player and Bible. Play one from Learn &gt; Calls.</translation>
    </message>
</context>
<context>
    <name>BibleMenu</name>
    <message>
        <source>&amp;Bible</source>
        <translation>&amp;Bible</translation>
    </message>
    <message>
        <source>Protestant (66 books)</source>
        <translation>Protestant (66 books)</translation>
    </message>
    <message>
        <source>Protestant, Luther&apos;s order (66 books)</source>
        <translation>Protestant, Luther&apos;s order (66 books)</translation>
    </message>
    <message>
        <source>Catholic (73 books)</source>
        <translation>Catholic (73 books)</translation>
    </message>
    <message>
        <source>Orthodox (76 books)</source>
        <translation>Orthodox (76 books)</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>A game is being played. Change the Bible and reset the board?</source>
        <translation>A game is being played. Change the Bible and reset the board?</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Game time</source>
        <translation>Game time</translation>
    </message>
    <message>
        <source>Place %1</source>
        <extracomment>A book button whose caption is hidden, named by its place on the board.</extracomment>
        <translation>Place %1</translation>
    </message>
</context>
<context>
    <name>BookFile</name>
    <message>
        <source>Reading a book text</source>
        <translation>Reading a book text</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>The file cannot be read: it is a folder.</source>
        <translation>The file cannot be read: it is a folder.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>The file cannot be read: it is not a regular file.</source>
        <translation>The file cannot be read: it is not a regular file.</translation>
    </message>
    <message>
        <source>The text is damaged: it is larger than %1 KB.</source>
        <extracomment>%1 is the largest size of a book text, in kilobytes.</extracomment>
        <translation>The text is damaged: it is larger than %1 KB.</translation>
    </message>
</context>
<context>
    <name>BookLink</name>
    <message>
        <source>Opens the text of %1</source>
        <translation>Opens the text of %1</translation>
    </message>
</context>
<context>
    <name>Calls</name>
    <message>
        <source>Where Is It?</source>
        <translation>Where Is It?</translation>
    </message>
    <message>
        <source>Before and After</source>
        <translation>Before and After</translation>
    </message>
    <message>
        <source>Next Book</source>
        <translation>Next Book</translation>
    </message>
</context>
<context>
    <name>CallsMenu</name>
    <message>
        <source>&amp;Calls</source>
        <translation>&amp;Calls</translation>
    </message>
    <message>
        <source>&amp;Where Is It?</source>
        <translation>&amp;Where Is It?</translation>
    </message>
    <message>
        <source>&amp;Before and After</source>
        <translation>&amp;Before and After</translation>
    </message>
    <message>
        <source>&amp;Next Book</source>
        <translation>&amp;Next Book</translation>
    </message>
    <message>
        <source>Next Book&apos;s T&amp;ime</source>
        <translation>Next Book&apos;s T&amp;ime</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A choice of the time Next Book gives each call.</extracomment>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>Take &amp;Turns...</source>
        <translation>Take &amp;Turns...</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>A game is being played. Start the calls and reset the board?</source>
        <translation>A game is being played. Start the calls and reset the board?</translation>
    </message>
    <message>
        <source>Taking turns needs two players or more. Add them under Learn &gt; Player &gt; New Player.</source>
        <translation>Taking turns needs two players or more. Add them under Learn &gt; Player &gt; New Player.</translation>
    </message>
    <message>
        <source>Best &amp;Rounds...</source>
        <translation>Best &amp;Rounds...</translation>
    </message>
</context>
<context>
    <name>CallsPlay</name>
    <message>
        <source>Where is %1?</source>
        <extracomment>A call of Where Is It?: the player clicks the place of the book.</extracomment>
        <translation>Where is %1?</translation>
    </message>
    <message>
        <source>Before and after %1</source>
        <extracomment>A call of Before and After: the player clicks the book before it, then the book after it.</extracomment>
        <translation>Before and after %1</translation>
    </message>
    <message>
        <source>What comes after %1?</source>
        <extracomment>A call of Next Book: the player clicks the book that follows it.</extracomment>
        <translation>What comes after %1?</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Under the clock while several players take turns: %1 is the player&apos;s name.</extracomment>
        <translation>%1&apos;s turn</translation>
    </message>
    <message>
        <source>Quillery: %1&apos;s turn</source>
        <extracomment>The window&apos;s title while several players take turns: %1 is the player&apos;s name.</extracomment>
        <translation>Quillery: %1&apos;s turn</translation>
    </message>
</context>
<context>
    <name>CallsTable</name>
    <message>
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>right</source>
        <translation>right</translation>
    </message>
    <message>
        <source>too late</source>
        <translation>too late</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>The score of a round of calls: %1 calls right of %2.</extracomment>
        <translation>%1 of %2 right</translation>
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
        <translation>The connection to the server was lost.</translation>
    </message>
    <message>
        <source>a name is blank</source>
        <translation>a name is blank</translation>
    </message>
    <message numerus="yes">
        <source>a name is longer than %n characters</source>
        <translation>
            <numerusform>a name is longer than %n character</numerusform>
            <numerusform>a name is longer than %n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>a name holds a control or format character</source>
        <translation>a name holds a control or format character</translation>
    </message>
    <message>
        <source>a name holds markup (&lt;, &gt; or &amp;)</source>
        <translation>a name holds markup (&lt;, &gt; or &amp;)</translation>
    </message>
    <message>
        <source>The pupils&apos; file must begin with the line &quot;name&quot;.</source>
        <translation>The pupils&apos; file must begin with the line &quot;name&quot;.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is there twice</source>
        <translation>the name &quot;%1&quot; is there twice</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>No pupil was added, because of these lines of the pupils&apos; file:</source>
        <translation>No pupil was added, because of these lines of the pupils&apos; file:</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is missing.</source>
        <translation>The class tables are damaged: their version is missing.</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is not one number.</source>
        <translation>The class tables are damaged: their version is not one number.</translation>
    </message>
    <message>
        <source>The class tables have version %1, made by a later build of Quillery; this one knows version %2.</source>
        <translation>The class tables have version %1, made by a later build of Quillery; this one knows version %2.</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is %1.</source>
        <translation>The class tables are damaged: their version is %1.</translation>
    </message>
    <message>
        <source>The class tables are damaged: a role of a class is named &quot;%1&quot;.</source>
        <translation>The class tables are damaged: a role of a class is named &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The class tables are damaged: a code is not one that Quillery makes.</source>
        <translation>The class tables are damaged: a code is not one that Quillery makes.</translation>
    </message>
    <message>
        <source>The class&apos;s name is refused: %1.</source>
        <translation>The class&apos;s name is refused: %1.</translation>
    </message>
    <message>
        <source>This connection belongs to no class.</source>
        <translation>This connection belongs to no class.</translation>
    </message>
    <message>
        <source>its clicks are not a game&apos;s.</source>
        <translation>its clicks are not a game&apos;s.</translation>
    </message>
    <message>
        <source>its books are not of its Bible.</source>
        <translation>its books are not of its Bible.</translation>
    </message>
    <message>
        <source>The class database is damaged: the game finished at %1: %2</source>
        <extracomment>%1 is a pupil&apos;s game&apos;s finish, %2 what is wrong with it.</extracomment>
        <translation>The class database is damaged: the game finished at %1: %2</translation>
    </message>
    <message>
        <source>Reading a pupil&apos;s games</source>
        <translation>Reading a pupil&apos;s games</translation>
    </message>
    <message>
        <source>The pupil has no game %1.</source>
        <translation>The pupil has no game %1.</translation>
    </message>
    <message>
        <source>The class database was made by an earlier build of Quillery: the teacher brings it up to date by running quillery --create-class again.</source>
        <translation>The class database was made by an earlier build of Quillery: the teacher brings it up to date by running quillery --create-class again.</translation>
    </message>
    <message>
        <source>The class database is damaged: its version cannot be read (%1).</source>
        <translation>The class database is damaged: its version cannot be read (%1).</translation>
    </message>
    <message>
        <source>The class database is damaged: its version is not one number.</source>
        <translation>The class database is damaged: its version is not one number.</translation>
    </message>
    <message>
        <source>The class database has version %1, made by a later build of Quillery; this one knows version %2. Install the later build on this computer.</source>
        <translation>The class database has version %1, made by a later build of Quillery; this one knows version %2. Install the later build on this computer.</translation>
    </message>
    <message>
        <source>The class database is damaged: the table %1 is missing.</source>
        <extracomment>%1 is a table of the class database, as quillery.games.</extracomment>
        <translation>The class database is damaged: the table %1 is missing.</translation>
    </message>
    <message>
        <source>The class database is damaged: the table %1 lacks columns that Quillery needs.</source>
        <translation>The class database is damaged: the table %1 lacks columns that Quillery needs.</translation>
    </message>
</context>
<context>
    <name>ClassMenu</name>
    <message>
        <source>&amp;Join a Class...</source>
        <translation>&amp;Join a Class...</translation>
    </message>
    <message>
        <source>&amp;Leave Class</source>
        <translation>&amp;Leave Class</translation>
    </message>
    <message>
        <source>&amp;Class %1: %2</source>
        <extracomment>The class item of a pupil: the class&apos;s name and the pupil&apos;s.</extracomment>
        <translation>&amp;Class %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Class %1: %n game(s) waiting to be sent</source>
        <translation>
            <numerusform>&amp;Class %1: %n game waiting to be sent</numerusform>
            <numerusform>&amp;Class %1: %n games waiting to be sent</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave the class %1? Your games stay on this computer.</source>
        <translation>Leave the class %1? Your games stay on this computer.</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) not yet sent will not reach the class.</source>
        <translation>
            <numerusform>%n game not yet sent will not reach the class.</numerusform>
            <numerusform>%n games not yet sent will not reach the class.</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave Class</source>
        <translation>Leave Class</translation>
    </message>
    <message>
        <source>Class Pro&amp;gress...</source>
        <translation>Class Pro&amp;gress...</translation>
    </message>
    <message>
        <source>Not sent yet: %1</source>
        <extracomment>The class item&apos;s tool tip while games wait: %1 what the last try to send them met.</extracomment>
        <translation>Not sent yet: %1</translation>
    </message>
</context>
<context>
    <name>ClassProgress</name>
    <message>
        <source>Reading the class</source>
        <translation>Reading the class</translation>
    </message>
    <message>
        <source>Class Progress</source>
        <translation>Class Progress</translation>
    </message>
    <message>
        <source>%1 failed on %2: %3</source>
        <translation>%1 failed on %2: %3</translation>
    </message>
    <message>
        <source>Password of %1:</source>
        <translation>Password of %1:</translation>
    </message>
    <message>
        <source>The class database&apos;s connection of your teacher&apos;s account (host=... dbname=... user=...):</source>
        <translation>The class database&apos;s connection of your teacher&apos;s account (host=... dbname=... user=...):</translation>
    </message>
    <message>
        <source>That is not a connection Quillery reads: give host=... dbname=... user=...</source>
        <translation>That is not a connection Quillery reads: give host=... dbname=... user=...</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Games this week</source>
        <translation>Games this week</translation>
    </message>
    <message>
        <source>Drills this week</source>
        <translation>Drills this week</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Drills</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>Missed most</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Last played</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>class.csv</source>
        <translation>class.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The name of a pupil in a window&apos;s title: the class and the pupil.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reading the class from %1...</source>
        <translation>Reading the class from %1...</translation>
    </message>
    <message>
        <source>Flawless game</source>
        <translation>Flawless game</translation>
    </message>
    <message>
        <source>The chance of a game with no wrong click today, as the pupil&apos;s Progress shows it</source>
        <translation>The chance of a game with no wrong click today, as the pupil&apos;s Progress shows it</translation>
    </message>
    <message>
        <source>Reading the pupils&apos; games...</source>
        <translation>Reading the pupils&apos; games...</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progress...</translation>
    </message>
    <message>
        <source>Review &amp;History...</source>
        <translation>Review &amp;History...</translation>
    </message>
    <message>
        <source>Reading the pupils&apos; games</source>
        <translation>Reading the pupils&apos; games</translation>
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
            <numerusform>%1 for %2 (%n time)</numerusform>
            <numerusform>%1 for %2 (%n times)</numerusform>
        </translation>
    </message>
    <message>
        <source>The class has made no wrong click yet.</source>
        <translation>The class has made no wrong click yet.</translation>
    </message>
    <message>
        <source>The class&apos;s most common mix-ups: %1</source>
        <translation>The class&apos;s most common mix-ups: %1</translation>
    </message>
    <message>
        <source>Reading the games of %1...</source>
        <translation>Reading the games of %1...</translation>
    </message>
    <message>
        <source>Reading a pupil&apos;s games</source>
        <translation>Reading a pupil&apos;s games</translation>
    </message>
    <message>
        <source>Review History: %1</source>
        <translation>Review History: %1</translation>
    </message>
</context>
<context>
    <name>ClassRead</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Class database</source>
        <translation>Class database</translation>
    </message>
</context>
<context>
    <name>ClassSender</name>
    <message>
        <source>The class&apos;s address is not one Quillery reads.</source>
        <translation>The class&apos;s address is not one Quillery reads.</translation>
    </message>
    <message>
        <source>Sending games to the class</source>
        <translation>Sending games to the class</translation>
    </message>
    <message numerus="yes">
        <source>The class database refused %n game(s), which stay on this computer: %1</source>
        <extracomment>%1 is what the class database said of the last game it refused.</extracomment>
        <translation>
            <numerusform>The class database refused %n game, which stays on this computer: %1</numerusform>
            <numerusform>The class database refused %n games, which stay on this computer: %1</numerusform>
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
        <translation>Erase All The High Scores?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Learn the order of the books of the Bible.</source>
        <translation>Learn the order of the books of the Bible.</translation>
    </message>
    <message>
        <source>Make or upgrade a class in a class database, without a window.</source>
        <translation>Make or upgrade a class in a class database, without a window.</translation>
    </message>
    <message>
        <source>The class database&apos;s libpq connection string.</source>
        <translation>The class database&apos;s libpq connection string.</translation>
    </message>
    <message>
        <source>The class&apos;s name.</source>
        <translation>The class&apos;s name.</translation>
    </message>
    <message>
        <source>A CSV file of pupils&apos; names under the header line &quot;name&quot;.</source>
        <translation>A CSV file of pupils&apos; names under the header line &quot;name&quot;.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Quillery developers.
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY.
</source>
        <extracomment>The licence line below the version of --version.</extracomment>
        <translation>Copyright 2026 The Quillery developers.
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY.
</translation>
    </message>
    <message>
        <source>--create-class needs --database and --name.</source>
        <translation>--create-class needs --database and --name.</translation>
    </message>
</context>
<context>
    <name>CreateClass</name>
    <message>
        <source>The database connection is not one Quillery reads: give host=... dbname=... and, if needed, port=... user=... sslmode=...</source>
        <translation>The database connection is not one Quillery reads: give host=... dbname=... and, if needed, port=... user=... sslmode=...</translation>
    </message>
    <message>
        <source>The pupils&apos; file %1 cannot be read: %2</source>
        <translation>The pupils&apos; file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Making the class</source>
        <translation>Making the class</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>%n pupil added.</numerusform>
            <numerusform>%n pupils added.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed on %2: %3</source>
        <translation>%1 failed on %2: %3</translation>
    </message>
</context>
<context>
    <name>Dao</name>
    <message>
        <source>Opening the score file</source>
        <translation>Opening the score file</translation>
    </message>
    <message>
        <source>Opening the score table</source>
        <translation>Opening the score table</translation>
    </message>
    <message>
        <source>Reading the score table</source>
        <translation>Reading the score table</translation>
    </message>
    <message>
        <source>Storing a score</source>
        <translation>Storing a score</translation>
    </message>
    <message>
        <source>Deleting a score</source>
        <translation>Deleting a score</translation>
    </message>
    <message>
        <source>The score file is damaged: it holds the %1 %2, which the program never makes.</source>
        <translation>The score file is damaged: it holds the %1 %2, which the program never makes.</translation>
    </message>
    <message>
        <source>The score file is damaged: its schema entry %1 is not a table or an index.</source>
        <translation>The score file is damaged: its schema entry %1 is not a table or an index.</translation>
    </message>
    <message>
        <source>Qt SQL has no SQLite driver (QSQLITE).</source>
        <translation>Qt SQL has no SQLite driver (QSQLITE).</translation>
    </message>
    <message>
        <source>The SQLite driver gives no connection handle.</source>
        <translation>The SQLite driver gives no connection handle.</translation>
    </message>
    <message>
        <source>The score file is read-only.</source>
        <translation>The score file is read-only.</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>No database is open.</translation>
    </message>
    <message>
        <source>Record set type %1 is not supported.</source>
        <translation>Record set type %1 is not supported.</translation>
    </message>
    <message>
        <source>Not a query of all fields of one table: %1</source>
        <translation>Not a query of all fields of one table: %1</translation>
    </message>
    <message>
        <source>The table has no field %1.</source>
        <translation>The table has no field %1.</translation>
    </message>
    <message>
        <source>The field %1 of the new row holds no value.</source>
        <translation>The field %1 of the new row holds no value.</translation>
    </message>
    <message>
        <source>There is no current row to read the field %1 from.</source>
        <translation>There is no current row to read the field %1 from.</translation>
    </message>
    <message>
        <source>The field %1 of the current row holds no value (NULL).</source>
        <translation>The field %1 of the current row holds no value (NULL).</translation>
    </message>
    <message>
        <source>The field %1 was set without a new row being begun.</source>
        <translation>The field %1 was set without a new row being begun.</translation>
    </message>
    <message>
        <source>No new row was begun.</source>
        <translation>No new row was begun.</translation>
    </message>
    <message>
        <source>There is no current row to delete.</source>
        <translation>There is no current row to delete.</translation>
    </message>
    <message>
        <source>The table has no field %1 to find the row by.</source>
        <translation>The table has no field %1 to find the row by.</translation>
    </message>
    <message>
        <source>The row with %1 %2 could not be deleted: it is still in the table.</source>
        <translation>The row with %1 %2 could not be deleted: it is still in the table.</translation>
    </message>
    <message>
        <source>The score file is damaged: %1</source>
        <translation>The score file is damaged: %1</translation>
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
        <translation>Nothing is due today; the next step falls due tomorrow. A whole game keeps every step fresh.</translation>
    </message>
    <message>
        <source>Nothing is due today; the next step falls due on %1. A whole game keeps every step fresh.</source>
        <translation>Nothing is due today; the next step falls due on %1. A whole game keeps every step fresh.</translation>
    </message>
</context>
<context>
    <name>Fatal</name>
    <message>
        <source>%1 failed.

File: %2
%3</source>
        <extracomment>%1 is what failed (&quot;Reading a book text&quot;), %2 the file&apos;s path, %3 why it failed.</extracomment>
        <translation>%1 failed.

File: %2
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
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Scores</translation>
    </message>
    <message>
        <source>Show HighScores</source>
        <translation>Show HighScores</translation>
    </message>
    <message>
        <source>Clear Scoreboard</source>
        <translation>Clear Scoreboard</translation>
    </message>
    <message>
        <source>Show Book Info</source>
        <translation>Show Book Info</translation>
    </message>
    <message>
        <source>Show Wrong Clicks</source>
        <translation>Show Wrong Clicks</translation>
    </message>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Learn</translation>
    </message>
    <message>
        <source>&amp;Review Last Game</source>
        <translation>&amp;Review Last Game</translation>
    </message>
    <message>
        <source>Review &amp;History...</source>
        <translation>Review &amp;History...</translation>
    </message>
    <message>
        <source>Practise &amp;Section</source>
        <translation>Practise &amp;Section</translation>
    </message>
    <message>
        <source>Practise My &amp;Weak Spots</source>
        <translation>Practise My &amp;Weak Spots</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progress</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;How to Play</translation>
    </message>
    <message>
        <source>Quillery: practising %1</source>
        <translation>Quillery: practising %1</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>All Pla&amp;yers...</source>
        <translation>All Pla&amp;yers...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>A game is being played. Start the practice and reset the board?</source>
        <translation>A game is being played. Start the practice and reset the board?</translation>
    </message>
    <message>
        <source>S&amp;peak</source>
        <translation>S&amp;peak</translation>
    </message>
    <message>
        <source>Soun&amp;ds</source>
        <translation>Soun&amp;ds</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;High Contrast</translation>
    </message>
    <message>
        <source>Practise What Is &amp;Due</source>
        <translation>Practise What Is &amp;Due</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Good score!</source>
        <translation>Good score!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Enter your name:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Scroll up</source>
        <translation>Scroll up</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Scroll down</translation>
    </message>
</context>
<context>
    <name>GameFigures</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A part of the Bible, from its first book to its last.</extracomment>
        <translation>%1 to %2</translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2: %2 comes %n book(s) later.</source>
        <extracomment>%1 is the book that was due, %2 the book clicked instead; %n counts the books between them.</extracomment>
        <translation>
            <numerusform>When %1 was due, you clicked %2: %2 comes %n book later.</numerusform>
            <numerusform>When %1 was due, you clicked %2: %2 comes %n books later.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2: %2 comes %n book(s) earlier.</source>
        <translation>
            <numerusform>When %1 was due, you clicked %2: %2 comes %n book earlier.</numerusform>
            <numerusform>When %1 was due, you clicked %2: %2 comes %n books earlier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2 %3 times: %2 comes %n book(s) later.</source>
        <extracomment>%1 is the book that was due, %2 the book clicked instead, %3 how often; %n counts the books between them.</extracomment>
        <translation>
            <numerusform>When %1 was due, you clicked %2 %3 times: %2 comes %n book later.</numerusform>
            <numerusform>When %1 was due, you clicked %2 %3 times: %2 comes %n books later.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2 %3 times: %2 comes %n book(s) earlier.</source>
        <translation>
            <numerusform>When %1 was due, you clicked %2 %3 times: %2 comes %n book earlier.</numerusform>
            <numerusform>When %1 was due, you clicked %2 %3 times: %2 comes %n books earlier.</numerusform>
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
        <translation>%1 to %2: %3</translation>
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
        <translation>Your best time so far</translation>
    </message>
    <message>
        <source>Level with your best (%1)</source>
        <translation>Level with your best (%1)</translation>
    </message>
    <message>
        <source>%1 slower than your best (%2)</source>
        <translation>%1 slower than your best (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1; level with your usual time (%2), the middle of your last %n games.</source>
        <extracomment>%1 compares with the best time; then how the time compares with the middle of the last %n games (%2 is that time).</extracomment>
        <translation>
            <numerusform>%1; level with your usual time (%2), the middle of your last %n game.</numerusform>
            <numerusform>%1; level with your usual time (%2), the middle of your last %n games.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 slower than your usual time (%3), the middle of your last %n games.</source>
        <extracomment>%1 compares with the best time, %2 is how much slower than the usual time %3; %n counts the games.</extracomment>
        <translation>
            <numerusform>%1; %2 slower than your usual time (%3), the middle of your last %n game.</numerusform>
            <numerusform>%1; %2 slower than your usual time (%3), the middle of your last %n games.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 faster than your usual time (%3), the middle of your last %n games.</source>
        <translation>
            <numerusform>%1; %2 faster than your usual time (%3), the middle of your last %n game.</numerusform>
            <numerusform>%1; %2 faster than your usual time (%3), the middle of your last %n games.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game has no clicks.</source>
        <translation>The game has no clicks.</translation>
    </message>
    <message>
        <source>Click %1 of the game lies before the click ahead of it (%2 s).</source>
        <translation>Click %1 of the game lies before the click ahead of it (%2 s).</translation>
    </message>
    <message>
        <source>Click %1 of the game was due %2 where the game had no book due.</source>
        <translation>Click %1 of the game was due %2 where the game had no book due.</translation>
    </message>
    <message>
        <source>Click %1 of the game was due %2 where the game had %3 due.</source>
        <translation>Click %1 of the game was due %2 where the game had %3 due.</translation>
    </message>
    <message>
        <source>The game ends with %1 books of %2 found.</source>
        <translation>The game ends with %1 books of %2 found.</translation>
    </message>
    <message>
        <source>Click %1 of the game names a book outside 0 to %4 (due %2, clicked %3).</source>
        <extracomment>%4 is the last book&apos;s number, 65 of the 66 books.</extracomment>
        <translation>Click %1 of the game names a book outside 0 to %4 (due %2, clicked %3).</translation>
    </message>
    <message>
        <source>Your best time so far.</source>
        <translation>Your best time so far.</translation>
    </message>
    <message>
        <source>Level with your best (%1).</source>
        <translation>Level with your best (%1).</translation>
    </message>
    <message>
        <source>%1 slower than your best (%2).</source>
        <translation>%1 slower than your best (%2).</translation>
    </message>
    <message>
        <source>Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. No wrong clicks.</source>
        <extracomment>%1 counts the books, %2 is the slowest section and %3 its time.</extracomment>
        <translation>Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. No wrong clicks.</translation>
    </message>
    <message>
        <source>Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. Most wrong clicks: %4, %5.</source>
        <extracomment>%1 counts the books, %2 is the slowest section and %3 its time, %4 the section with the most wrong clicks and %5 their count.</extracomment>
        <translation>Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. Most wrong clicks: %4, %5.</translation>
    </message>
</context>
<context>
    <name>GamePause</name>
    <message>
        <source>Res&amp;ume</source>
        <translation>Res&amp;ume</translation>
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
        <translation>High Scores</translation>
    </message>
    <message>
        <source>You completed the game in %1</source>
        <translation>You completed the game in %1</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <translation>Place %1: %2, %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The title of the high scores of an order other than the Protestant 66, such as &quot;High Scores (Catholic)&quot;, short enough for its title bar.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Catholic</source>
        <translation>Catholic</translation>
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
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Storing a finished game</source>
        <translation>Storing a finished game</translation>
    </message>
    <message>
        <source>Reading the game history</source>
        <translation>Reading the game history</translation>
    </message>
    <message>
        <source>The table %1 has the columns (%2) where (%3) belong.</source>
        <translation>The table %1 has the columns (%2) where (%3) belong.</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>The table %1 is missing.</translation>
    </message>
    <message>
        <source>The column %1 of the table %2 is of type %3 where %4 belongs.</source>
        <translation>The column %1 of the table %2 is of type %3 where %4 belongs.</translation>
    </message>
    <message>
        <source>The table %1 is not STRICT.</source>
        <translation>The table %1 is not STRICT.</translation>
    </message>
    <message>
        <source>The column id of the table games is not its key.</source>
        <translation>The column id of the table games is not its key.</translation>
    </message>
    <message>
        <source>The history has the version %1, which no build writes.</source>
        <translation>The history has the version %1, which no build writes.</translation>
    </message>
    <message>
        <source>A game has the key %1, which is no positive number.</source>
        <translation>A game has the key %1, which is no positive number.</translation>
    </message>
    <message>
        <source>Game %1 is of kind %2, which this program does not know.</source>
        <translation>Game %1 is of kind %2, which this program does not know.</translation>
    </message>
    <message>
        <source>Game %1 is a whole game of books %2 to %3.</source>
        <translation>Game %1 is a whole game of books %2 to %3.</translation>
    </message>
    <message>
        <source>Game %1 is not stored.</source>
        <translation>Game %1 is not stored.</translation>
    </message>
    <message>
        <source>Game %1 is damaged. %2</source>
        <translation>Game %1 is damaged. %2</translation>
    </message>
    <message>
        <source>Game %1 counts %2 wrong clicks, its clicks hold %3.</source>
        <translation>Game %1 counts %2 wrong clicks, its clicks hold %3.</translation>
    </message>
    <message>
        <source>Game %1 lasts %2 s, but its last click came at %3 s.</source>
        <translation>Game %1 lasts %2 s, but its last click came at %3 s.</translation>
    </message>
    <message>
        <source>The clicks of game %1 belong to no stored game.</source>
        <translation>The clicks of game %1 belong to no stored game.</translation>
    </message>
    <message>
        <source>Game %1 holds %2 s for %3, which its clicks do not make.</source>
        <translation>Game %1 holds %2 s for %3, which its clicks do not make.</translation>
    </message>
    <message>
        <source>The games table is damaged: the index of its books misses game %1.</source>
        <translation>The games table is damaged: the index of its books misses game %1.</translation>
    </message>
    <message>
        <source>The games table is damaged: game %1 comes after game %2 in a list that falls.</source>
        <translation>The games table is damaged: game %1 comes after game %2 in a list that falls.</translation>
    </message>
    <message>
        <source>The file holds no game history.</source>
        <translation>The file holds no game history.</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>Reading the players</translation>
    </message>
    <message>
        <source>Changing the players</source>
        <translation>Changing the players</translation>
    </message>
    <message>
        <source>The games table is damaged: game %1 is in its index but not in the table.</source>
        <translation>The games table is damaged: game %1 is in its index but not in the table.</translation>
    </message>
    <message>
        <source>The players table is damaged: a player has the key %1 and the name &quot;%2&quot;.</source>
        <translation>The players table is damaged: a player has the key %1 and the name &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The players table is damaged: it holds no player.</source>
        <translation>The players table is damaged: it holds no player.</translation>
    </message>
    <message>
        <source>Player %1 is not in the file.</source>
        <translation>Player %1 is not in the file.</translation>
    </message>
    <message>
        <source>Game %1 plays books %2 to %3, which is no range of 0 to %4.</source>
        <extracomment>%4 is the last book&apos;s number of the game&apos;s Bible, 65 of the 66 books.</extracomment>
        <translation>Game %1 plays books %2 to %3, which is no range of 0 to %4.</translation>
    </message>
    <message>
        <source>Upgrading the game history</source>
        <translation>Upgrading the game history</translation>
    </message>
    <message>
        <source>The table %1 is damaged: a row refers to one that is not stored.</source>
        <translation>The table %1 is damaged: a row refers to one that is not stored.</translation>
    </message>
    <message>
        <source>The schedule is damaged: section %1 is in box %2, practised on &quot;%3&quot;.</source>
        <extracomment>%1 is a section&apos;s number, %2 its box, %3 the day it was practised, as stored.</extracomment>
        <translation>The schedule is damaged: section %1 is in box %2, practised on &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Game %1 has a section time of %2, which no game has.</source>
        <translation>Game %1 has a section time of %2, which no game has.</translation>
    </message>
    <message>
        <source>Game %1 has a best time of %2, which no game has.</source>
        <translation>Game %1 has a best time of %2, which no game has.</translation>
    </message>
    <message>
        <source>A row names a player or game that is not stored.</source>
        <translation>A row names a player or game that is not stored.</translation>
    </message>
    <message>
        <source>The table %1 is damaged: %2</source>
        <extracomment>%1 is a table of the score file, %2 what is wrong with it.</extracomment>
        <translation>The table %1 is damaged: %2</translation>
    </message>
    <message>
        <source>Game %1 has the finish %2, which no game has.</source>
        <translation>Game %1 has the finish %2, which no game has.</translation>
    </message>
    <message>
        <source>Game %1 has a time of %2, which no game has.</source>
        <translation>Game %1 has a time of %2, which no game has.</translation>
    </message>
    <message>
        <source>Game %1 has a count of wrong clicks of %2, which no game has.</source>
        <translation>Game %1 has a count of wrong clicks of %2, which no game has.</translation>
    </message>
    <message>
        <source>Game %1 has a click at %2, which no game has.</source>
        <translation>Game %1 has a click at %2, which no game has.</translation>
    </message>
    <message>
        <source>Game %1 has a click on book %2, which no game has.</source>
        <translation>Game %1 has a click on book %2, which no game has.</translation>
    </message>
    <message>
        <source>The memory of step %1 is stored, which the Bible does not have.</source>
        <translation>The memory of step %1 is stored, which the Bible does not have.</translation>
    </message>
    <message>
        <source>The memory of step %1 is damaged.</source>
        <translation>The memory of step %1 is damaged.</translation>
    </message>
    <message>
        <source>Game %1 has a time of section %2, which no Bible has.</source>
        <translation>Game %1 has a time of section %2, which no Bible has.</translation>
    </message>
    <message>
        <source>The section times are damaged: the index of their seconds misses game %1.</source>
        <translation>The section times are damaged: the index of their seconds misses game %1.</translation>
    </message>
    <message>
        <source>Storing a round of calls</source>
        <translation>Storing a round of calls</translation>
    </message>
    <message>
        <source>Reading the rounds of calls</source>
        <translation>Reading the rounds of calls</translation>
    </message>
    <message>
        <source>A round of calls has the key %1, which is no positive number.</source>
        <translation>A round of calls has the key %1, which is no positive number.</translation>
    </message>
    <message>
        <source>Round of calls %1 has the finish %2, which no round has.</source>
        <translation>Round of calls %1 has the finish %2, which no round has.</translation>
    </message>
    <message>
        <source>Round of calls %1 is of form %2, which this program does not know.</source>
        <translation>Round of calls %1 is of form %2, which this program does not know.</translation>
    </message>
    <message>
        <source>Round of calls %1 gives each call %2 seconds, which no round gives.</source>
        <translation>Round of calls %1 gives each call %2 seconds, which no round gives.</translation>
    </message>
    <message>
        <source>Round of calls %1 follows game %2, which no round follows.</source>
        <translation>Round of calls %1 follows game %2, which no round follows.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer numbered %2 out of its order.</source>
        <translation>Round of calls %1 has an answer numbered %2 out of its order.</translation>
    </message>
    <message>
        <source>Round of calls %1 calls book %2, which its Bible does not have.</source>
        <translation>Round of calls %1 calls book %2, which its Bible does not have.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer after %2 seconds, which no call lasts.</source>
        <translation>Round of calls %1 has an answer after %2 seconds, which no call lasts.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer marked %2, which no answer is.</source>
        <translation>Round of calls %1 has an answer marked %2, which no answer is.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer of %2 wrong clicks, which no answer has.</source>
        <translation>Round of calls %1 has an answer of %2 wrong clicks, which no answer has.</translation>
    </message>
    <message>
        <source>A round of calls calls book %1, which no round of its form in its Bible can call.</source>
        <translation>A round of calls calls book %1, which no round of its form in its Bible can call.</translation>
    </message>
    <message>
        <source>The index of the rounds of calls is damaged: round %1 is listed under another form.</source>
        <translation>The index of the rounds of calls is damaged: round %1 is listed under another form.</translation>
    </message>
    <message>
        <source>The file holds no rounds of calls.</source>
        <translation>The file holds no rounds of calls.</translation>
    </message>
    <message>
        <source>Round of calls %1 is not stored.</source>
        <translation>Round of calls %1 is not stored.</translation>
    </message>
    <message>
        <source>The table %1 is damaged: its index %2 disagrees with it.</source>
        <extracomment>%1 is a table of the score file, %2 one of its indexes.</extracomment>
        <translation>The table %1 is damaged: its index %2 disagrees with it.</translation>
    </message>
    <message>
        <source>The table %1 is not as the version before left it.</source>
        <extracomment>%1 is a table of the score file.</extracomment>
        <translation>The table %1 is not as the version before left it.</translation>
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
        <translation>%1, practice of %2</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>Wrong clicks</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>A game</source>
        <translation>A game</translation>
    </message>
    <message>
        <source>Click the books in the order of the Bible: first %1, then %2, and so on to %3.</source>
        <translation>Click the books in the order of the Bible: first %1, then %2, and so on to %3.</translation>
    </message>
    <message>
        <source>Each book you find slides down to its place below the board. A click on a book that is not next does nothing, but the clock runs on, so it costs you time.</source>
        <translation>Each book you find slides down to its place below the board. A click on a book that is not next does nothing, but the clock runs on, so it costs you time.</translation>
    </message>
    <message>
        <source>When the last book is found, the clock stops. If your time is one of the 17 best, you write your name into the score table. Scores &gt; Show HighScores shows it.</source>
        <translation>When the last book is found, the clock stops. If your time is one of the 17 best, you write your name into the score table. Scores &gt; Show HighScores shows it.</translation>
    </message>
    <message>
        <source>Learning the order</source>
        <translation>Learning the order</translation>
    </message>
    <message>
        <source>Learn &gt; Practise Section lets you play one part of the Bible, Practise My Weak Spots picks the books you find hardest, and Progress shows your times by date and what to practise today.</source>
        <translation>Learn &gt; Practise Section lets you play one part of the Bible, Practise My Weak Spots picks the books you find hardest, and Progress shows your times by date and what to practise today.</translation>
    </message>
    <message>
        <source>Seeing the board</source>
        <translation>Seeing the board</translation>
    </message>
    <message numerus="yes">
        <source>Press %1 (Game &gt; Start). The %n books of the Bible are mixed up on the board, and the clock starts.</source>
        <translation>
            <numerusform>Press %1 (Game &gt; Start). The %n book of the Bible is mixed up on the board, and the clock starts.</numerusform>
            <numerusform>Press %1 (Game &gt; Start). The %n books of the Bible are mixed up on the board, and the clock starts.</numerusform>
        </translation>
    </message>
    <message>
        <source>Learn &gt; Review Last Game (%1) shows how your last game went: which books took you longest and which ones you mixed up. Click a book&apos;s name to read about it.</source>
        <translation>Learn &gt; Review Last Game (%1) shows how your last game went: which books took you longest and which ones you mixed up. Click a book&apos;s name to read about it.</translation>
    </message>
    <message>
        <source>Options &gt; Zoom In (%1) and Zoom Out (%2) make the board bigger or smaller, Actual Size (%3) brings it back, and Fit Board to Window makes it fill the window.</source>
        <translation>Options &gt; Zoom In (%1) and Zoom Out (%2) make the board bigger or smaller, Actual Size (%3) brings it back, and Fit Board to Window makes it fill the window.</translation>
    </message>
    <message>
        <source>Type the first letters of a book&apos;s name to move to it, and press Enter to click it. Options &gt; Speak reads out the next book to find, Sounds plays a sound for each right and wrong book, and High Contrast shows white names on black buttons. The game remembers these options.</source>
        <translation>Type the first letters of a book&apos;s name to move to it, and press Enter to click it. Options &gt; Speak reads out the next book to find, Sounds plays a sound for each right and wrong book, and High Contrast shows white names on black buttons. The game remembers these options.</translation>
    </message>
    <message>
        <source>Learn &gt; Calls trains where each book stands. Where Is It? names a book and you click its place on a board whose names are hidden; Before and After asks for the books on either side of the one named; Next Book asks for the book that follows. Each call has its own clock, and Take Turns lets several players answer call by call.</source>
        <translation>Learn &gt; Calls trains where each book stands. Where Is It? names a book and you click its place on a board whose names are hidden; Before and After asks for the books on either side of the one named; Next Book asks for the book that follows. Each call has its own clock, and Take Turns lets several players answer call by call.</translation>
    </message>
</context>
<context>
    <name>JoinClassDialog</name>
    <message>
        <source>Join a Class</source>
        <translation>Join a Class</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>The code is not this class&apos;s code.</source>
        <translation>The code is not this class&apos;s code.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection: the class database is not running there.</source>
        <translation>The server %1 refused the connection: the class database is not running there.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n seconds.</source>
        <translation>
            <numerusform>The server %1 did not answer within %n second.</numerusform>
            <numerusform>The server %1 did not answer within %n seconds.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s name %1 is not known on this network.</source>
        <translation>The server&apos;s name %1 is not known on this network.</translation>
    </message>
    <message>
        <source>The class database on %1 does not know this class.</source>
        <translation>The class database on %1 does not know this class.</translation>
    </message>
    <message>
        <source>The class could not be reached at %1: %2</source>
        <translation>The class could not be reached at %1: %2</translation>
    </message>
    <message>
        <source>The address is not a class&apos;s address: paste the whole line after &quot;Address:&quot; as your teacher gave it.</source>
        <translation>The address is not a class&apos;s address: paste the whole line after &quot;Address:&quot; as your teacher gave it.</translation>
    </message>
    <message>
        <source>The code is missing: type the code your teacher gave you.</source>
        <translation>The code is missing: type the code your teacher gave you.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connecting to %1...</translation>
    </message>
    <message>
        <source>Joining the class</source>
        <translation>Joining the class</translation>
    </message>
    <message>
        <source>Class %1: pick your name.</source>
        <translation>Class %1: pick your name.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>This language does not offer the Bible being played, so the board changes to its Protestant Bible. A game is being played. Change the language and reset the board?</source>
        <translation>This language does not offer the Bible being played, so the board changes to its Protestant Bible. A game is being played. Change the language and reset the board?</translation>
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
        <translation>Your weak spots are found in the games you finish. Finish a game or a drill first, then practise them.</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>Changing the player&apos;s class</source>
        <translation>Changing the player&apos;s class</translation>
    </message>
    <message>
        <source>Keeping a game to send to the class</source>
        <translation>Keeping a game to send to the class</translation>
    </message>
    <message>
        <source>Reading the games waiting to be sent</source>
        <translation>Reading the games waiting to be sent</translation>
    </message>
    <message>
        <source>A waiting game&apos;s clicks are damaged.</source>
        <translation>A waiting game&apos;s clicks are damaged.</translation>
    </message>
    <message>
        <source>A waiting game is damaged.</source>
        <translation>A waiting game is damaged.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Loading a picture</source>
        <translation>Loading a picture</translation>
    </message>
    <message>
        <source>The picture file is cut short.</source>
        <translation>The picture file is cut short.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>The picture cannot be read: %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>The file does not exist.</translation>
    </message>
</context>
<context>
    <name>PlayerMenu</name>
    <message>
        <source>Pl&amp;ayer</source>
        <translation>Pl&amp;ayer</translation>
    </message>
    <message>
        <source>&amp;New Player...</source>
        <translation>&amp;New Player...</translation>
    </message>
    <message>
        <source>&amp;Rename Player...</source>
        <translation>&amp;Rename Player...</translation>
    </message>
    <message>
        <source>Re&amp;move Player...</source>
        <translation>Re&amp;move Player...</translation>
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
        <translation>Player&apos;s name</translation>
    </message>
    <message>
        <source>Type the player&apos;s name.</source>
        <translation>Type the player&apos;s name.</translation>
    </message>
    <message>
        <source>There is a player called %1 already. Choose another name.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>There is a player called %1 already. Choose another name.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>New Player</translation>
    </message>
    <message>
        <source>Rename Player</source>
        <translation>Rename Player</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>The last player cannot be removed.</translation>
    </message>
    <message>
        <source>Remove %1 and forget their games?</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Remove %1 and forget their games?</translation>
    </message>
    <message>
        <source>A name cannot hold a control character, such as a tab or a line break.</source>
        <translation>A name cannot hold a control character, such as a tab or a line break.</translation>
    </message>
    <message>
        <source>A name cannot hold a character that turns the direction of the text, which would show it in another order.</source>
        <translation>A name cannot hold a character that turns the direction of the text, which would show it in another order.</translation>
    </message>
    <message>
        <source>This name shows nothing: type at least one letter, digit or sign.</source>
        <translation>This name shows nothing: type at least one letter, digit or sign.</translation>
    </message>
    <message>
        <source>%1 was removed in another copy of Quillery, so this game is not kept in any history.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 was removed in another copy of Quillery, so this game is not kept in any history.</translation>
    </message>
    <message>
        <source>Removing %1 and their games...</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Removing %1 and their games...</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>Quillery: %1</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Quillery: %1</translation>
    </message>
    <message>
        <source>Quillery: %1 practising %2</source>
        <extracomment>%1 is the player&apos;s name, %2 the section or books practised.</extracomment>
        <translation>Quillery: %1 practising %2</translation>
    </message>
    <message>
        <source>whole game</source>
        <translation>whole game</translation>
    </message>
    <message>
        <source>section drill</source>
        <translation>section drill</translation>
    </message>
    <message>
        <source>weak-spot drill</source>
        <translation>weak-spot drill</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Games played</translation>
    </message>
    <message>
        <source>Best whole game (s)</source>
        <translation>Best whole game (s)</translation>
    </message>
    <message>
        <source>Wrong clicks in the last 5</source>
        <translation>Wrong clicks in the last 5</translation>
    </message>
    <message>
        <source>Sections due today</source>
        <translation>Sections due today</translation>
    </message>
    <message>
        <source>Weakest section</source>
        <translation>Weakest section</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Books</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>Wrong clicks</translation>
    </message>
    <message>
        <source>Protestant</source>
        <translation>Protestant</translation>
    </message>
    <message>
        <source>Protestant, Luther&apos;s order</source>
        <translation>Protestant, Luther&apos;s order</translation>
    </message>
    <message>
        <source>Catholic</source>
        <translation>Catholic</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>Orthodox</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>Bible</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A practice range of the board, from its first book to its last.</extracomment>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Sections: last practised, best time, wrong clicks in the last five games and drills, and when each is due</source>
        <translation>Sections: last practised, best time, wrong clicks in the last five games and drills, and when each is due</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>Last practised</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Wrong clicks in the last five</source>
        <translation>Wrong clicks in the last five</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Wrong clicks while a book of the section was due, in your last five games and drills</source>
        <translation>Wrong clicks while a book of the section was due, in your last five games and drills</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Practise</translation>
    </message>
    <message>
        <source>Practise %1</source>
        <translation>Practise %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>never</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>not played</translation>
    </message>
    <message>
        <source>Holding it back most:</source>
        <translation>Holding it back most:</translation>
    </message>
    <message>
        <source>Chance of a game with no wrong click today: %1 %</source>
        <extracomment>%1 is a whole number of per cent, as &quot;34&quot;.</extracomment>
        <translation>Chance of a game with no wrong click today: %1 %</translation>
    </message>
    <message>
        <source>Holding it back most: %1</source>
        <extracomment>%1 lists the steps, as &quot;Micah to Nahum and Ruth to 1 Samuel&quot;.</extracomment>
        <translation>Holding it back most: %1</translation>
    </message>
    <message>
        <source>Progress: %1</source>
        <extracomment>The title of a pupil&apos;s progress as the teacher sees it: %1 names the class and the pupil.</extracomment>
        <translation>Progress: %1</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>Times by date</source>
        <translation>Times by date</translation>
    </message>
    <message>
        <source>Drill of %1, %2: %3</source>
        <translation>Drill of %1, %2: %3</translation>
    </message>
    <message>
        <source>Whole game, %1: %2</source>
        <translation>Whole game, %1: %2</translation>
    </message>
    <message>
        <source>No whole game stored yet.</source>
        <translation>No whole game stored yet.</translation>
    </message>
    <message>
        <source>Whole games: %1; best %2.</source>
        <translation>Whole games: %1; best %2.</translation>
    </message>
    <message>
        <source> No drill of %1 yet.</source>
        <translation> No drill of %1 yet.</translation>
    </message>
    <message>
        <source> Drills of %1: %2; best %3.</source>
        <translation> Drills of %1: %2; best %3.</translation>
    </message>
    <message>
        <source>Finish a game to see your times by date.</source>
        <translation>Finish a game to see your times by date.</translation>
    </message>
    <message>
        <source>No whole game yet, and no drill of %1: finish one to see your times by date.</source>
        <translation>No whole game yet, and no drill of %1: finish one to see your times by date.</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>Whole games</source>
        <translation>Whole games</translation>
    </message>
    <message>
        <source>Best so far</source>
        <translation>Best so far</translation>
    </message>
    <message>
        <source>Drills of %1</source>
        <translation>Drills of %1</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>Review: %1, %2</source>
        <extracomment>The window&apos;s title: the date a game was finished, and its time.</extracomment>
        <translation>Review: %1, %2</translation>
    </message>
    <message>
        <source>Review: Practice of %1, %2, %3</source>
        <translation>Review: Practice of %1, %2, %3</translation>
    </message>
    <message>
        <source>Finish a game to see how it went.</source>
        <translation>Finish a game to see how it went.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n wrong click(s). %3</source>
        <extracomment>%1 is the date, %2 the time, %3 how the time compares with earlier games.</extracomment>
        <translation>
            <numerusform>%1: %2, %n wrong click. %3</numerusform>
            <numerusform>%1: %2, %n wrong clicks. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Practice of %1, %2: %3, %n wrong click(s). %4</source>
        <extracomment>%1 is the part of the Bible the drill played, %2 the date, %3 the time, %4 how it compares.</extracomment>
        <translation>
            <numerusform>Practice of %1, %2: %3, %n wrong click. %4</numerusform>
            <numerusform>Practice of %1, %2: %3, %n wrong clicks. %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Sections of this game</source>
        <translation>Sections of this game</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>Wrong clicks</translation>
    </message>
    <message>
        <source>Your best</source>
        <translation>Your best</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Your best for %1 in this drill and the games and drills before it.</source>
        <translation>Your best for %1 in this drill and the games and drills before it.</translation>
    </message>
    <message>
        <source>Why these books</source>
        <translation>Why these books</translation>
    </message>
    <message>
        <source>Your best and your usual time here are of these books in this drill and the games and drills before it.</source>
        <translation>Your best and your usual time here are of these books in this drill and the games and drills before it.</translation>
    </message>
    <message>
        <source>Mix-ups in this game</source>
        <translation>Mix-ups in this game</translation>
    </message>
    <message>
        <source>No wrong clicks in this game.</source>
        <translation>No wrong clicks in this game.</translation>
    </message>
    <message>
        <source>Your most frequent mix-ups in the last 20 games</source>
        <translation>Your most frequent mix-ups in the last 20 games</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>None.</translation>
    </message>
    <message>
        <source>The slowest steps of this game</source>
        <translation>The slowest steps of this game</translation>
    </message>
    <message>
        <source>Your best here is of this section in every game and drill so far; your usual time is of your drills of it.</source>
        <translation>Your best here is of this section in every game and drill so far; your usual time is of your drills of it.</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Chart of the game</source>
        <translation>Chart of the game</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a book, %2 the seconds it took to find.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2; wrong clicks: %3</source>
        <extracomment>%1 is a book, %2 the seconds it took to find, %3 the books clicked wrongly while it was due.</extracomment>
        <translation>%1: %2; wrong clicks: %3</translation>
    </message>
</context>
<context>
    <name>ReviewHistory</name>
    <message>
        <source>Review History</source>
        <translation>Review History</translation>
    </message>
    <message>
        <source>Finished games, newest first</source>
        <translation>Finished games, newest first</translation>
    </message>
    <message>
        <source>No game is stored yet. Finish a game to see it here.</source>
        <translation>No game is stored yet. Finish a game to see it here.</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Review</translation>
    </message>
    <message>
        <source>This game is no longer stored: its player was removed in another copy of Quillery. The list now shows the games that are.</source>
        <translation>This game is no longer stored: its player was removed in another copy of Quillery. The list now shows the games that are.</translation>
    </message>
</context>
<context>
    <name>RoundReview</name>
    <message>
        <source>Review of a Round</source>
        <translation>Review of a Round</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Book called</source>
        <translation>Book called</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>This round is no longer stored: its player was removed.</source>
        <translation>This round is no longer stored: its player was removed.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n calls right, in %4 seconds.</source>
        <translation>
            <numerusform>%1 (%2): %3 of %n call right, in %4 seconds.</numerusform>
            <numerusform>%1 (%2): %3 of %n calls right, in %4 seconds.</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Timed out</translation>
    </message>
    <message numerus="yes">
        <source>Found after %n wrong place(s)</source>
        <translation>
            <numerusform>Found after %n wrong place</numerusform>
            <numerusform>Found after %n wrong places</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Right, among the slowest</source>
        <translation>Right, among the slowest</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>Nothing is due today.</source>
        <translation>Nothing is due today.</translation>
    </message>
    <message>
        <source>All ten sections are due today.</source>
        <translation>All ten sections are due today.</translation>
    </message>
    <message numerus="yes">
        <source>%n more section(s)</source>
        <translation>
            <numerusform>%n more section</numerusform>
            <numerusform>%n more sections</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is due today.</source>
        <extracomment>%1 names the sections due today; %n counts them.</extracomment>
        <translation>
            <numerusform>%1 is due today.</numerusform>
            <numerusform>%1 are due today.</numerusform>
        </translation>
    </message>
    <message>
        <source>due</source>
        <translation>due</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>tomorrow</translation>
    </message>
    <message numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>Opening the score file</source>
        <translation>Opening the score file</translation>
    </message>
    <message>
        <source>The score file has no table highscores.</source>
        <translation>The score file has no table highscores.</translation>
    </message>
    <message>
        <source>The table highscores has no field %1.</source>
        <translation>The table highscores has no field %1.</translation>
    </message>
    <message>
        <source>The score file is empty.</source>
        <translation>The score file is empty.</translation>
    </message>
    <message>
        <source>The score file is read-only.</source>
        <translation>The score file is read-only.</translation>
    </message>
    <message>
        <source>The folder of the score file is read-only, so no score can be stored in it.</source>
        <translation>The folder of the score file is read-only, so no score can be stored in it.</translation>
    </message>
    <message>
        <source>Making the data folder</source>
        <translation>Making the data folder</translation>
    </message>
    <message>
        <source>The data folder cannot be made, so no score can be stored.</source>
        <translation>The data folder cannot be made, so no score can be stored.</translation>
    </message>
    <message>
        <source>Opening the data folder</source>
        <translation>Opening the data folder</translation>
    </message>
    <message>
        <source>The data folder is read-only, so no score can be stored in it.</source>
        <translation>The data folder is read-only, so no score can be stored in it.</translation>
    </message>
    <message>
        <source>Moving aside the journal of an earlier score file</source>
        <translation>Moving aside the journal of an earlier score file</translation>
    </message>
    <message>
        <source>It would be played back into the new score file.</source>
        <translation>It would be played back into the new score file.</translation>
    </message>
    <message>
        <source>Copying the empty score file</source>
        <translation>Copying the empty score file</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Creating the table %1</source>
        <extracomment>%1 is the name of a table of high scores in the score file.</extracomment>
        <translation>Creating the table %1</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>Law</source>
        <translation>Law</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>After the Exile</source>
        <translation>After the Exile</translation>
    </message>
    <message>
        <source>Poetry and Wisdom</source>
        <translation>Poetry and Wisdom</translation>
    </message>
    <message>
        <source>Major Prophets</source>
        <translation>Major Prophets</translation>
    </message>
    <message>
        <source>Minor Prophets</source>
        <translation>Minor Prophets</translation>
    </message>
    <message>
        <source>Gospels and Acts</source>
        <translation>Gospels and Acts</translation>
    </message>
    <message>
        <source>Paul&apos;s Letters</source>
        <translation>Paul&apos;s Letters</translation>
    </message>
    <message>
        <source>Other Letters</source>
        <translation>Other Letters</translation>
    </message>
    <message>
        <source>Revelation</source>
        <translation>Revelation</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your choices cannot be remembered: the settings file %1 cannot be written. The game goes on with them until you close it.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Your choices cannot be remembered: the settings file %1 cannot be written. The game goes on with them until you close it.</translation>
    </message>
</context>
<context>
    <name>TakeTurns</name>
    <message>
        <source>Take Turns</source>
        <translation>Take Turns</translation>
    </message>
    <message>
        <source>Choose two to six players. They answer the calls in turn, in the order of the list.</source>
        <translation>Choose two to six players. They answer the calls in turn, in the order of the list.</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Players:</translation>
    </message>
    <message>
        <source>&amp;Calls:</source>
        <translation>&amp;Calls:</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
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
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Bringing the game history up to date...</source>
        <translation>Bringing the game history up to date...</translation>
    </message>
</context>
<context>
    <name>WeakSpots</name>
    <message>
        <source>%1 took you %2 to find on average</source>
        <translation>%1 took you %2 to find on average</translation>
    </message>
    <message>
        <source>when %1 was due, you clicked a wrong book once</source>
        <translation>when %1 was due, you clicked a wrong book once</translation>
    </message>
    <message>
        <source>when %1 was due, you clicked a wrong book %2 times</source>
        <translation>when %1 was due, you clicked a wrong book %2 times</translation>
    </message>
    <message numerus="yes">
        <source>Chosen from your last %n game(s) and drills: %1.</source>
        <extracomment>%1 lists why the books were chosen; %n counts the games and drills they were chosen from.</extracomment>
        <translation>
            <numerusform>Chosen from your last game: %1.</numerusform>
            <numerusform>Chosen from your last %n games and drills: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZoomActions</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Actual Size</translation>
    </message>
    <message>
        <source>&amp;Fit Board to Window</source>
        <translation>&amp;Fit Board to Window</translation>
    </message>
</context>
</TS>
