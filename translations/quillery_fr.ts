<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessOptions</name>
    <message>
        <source>No speech service was found on this computer. Speak needs speech-dispatcher with a voice installed.</source>
        <translation>Aucun service vocal n’a été trouvé sur cet ordinateur. La lecture à voix haute a besoin de speech-dispatcher avec une voix installée.</translation>
    </message>
    <message>
        <source>Find %1</source>
        <extracomment>Spoken at the start of a game: the first book to find.</extracomment>
        <translation>Trouve %1</translation>
    </message>
    <message>
        <source>%1 complete. %2</source>
        <extracomment>Spoken after the last book of a section: the section&apos;s name, then the next book.</extracomment>
        <translation>%1 terminé. %2</translation>
    </message>
    <message>
        <source>%1, not yet</source>
        <extracomment>Spoken after a click on a book that is not due yet.</extracomment>
        <translation>%1, pas encore</translation>
    </message>
    <message>
        <source>Finished in %1.</source>
        <extracomment>Spoken when the last book is found: the game&apos;s time (&quot;1 minute 5 seconds&quot;).</extracomment>
        <translation>Terminé en %1.</translation>
    </message>
</context>
<context>
    <name>AllPlayers</name>
    <message>
        <source>All Players</source>
        <translation>Tous les joueurs</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Best whole game</source>
        <translation>Meilleure partie complète</translation>
    </message>
    <message>
        <source>Wrong clicks, last 5</source>
        <translation>Mauvais clics, 5 derniers</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>À revoir aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Weakest section</source>
        <translation>Section la plus faible</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>players.csv</source>
        <translation>joueurs.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The players could not be written to %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what went wrong.</extracomment>
        <translation>Les joueurs n&apos;ont pas pu être écrits dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Exporting every player&apos;s games...</source>
        <translation>Exportation des parties de tous les joueurs…</translation>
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
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Best Rounds</source>
        <translation>Meilleures manches</translation>
    </message>
    <message>
        <source>&amp;Calls:</source>
        <translation>&amp;Questions&#xa0;:</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>&amp;Review Round...</source>
        <translation>&amp;Bilan de la manche...</translation>
    </message>
    <message>
        <source>No round of %1 is stored yet for this player and Bible. Play one from Learn &gt; Calls.</source>
        <translation>Aucune manche de «&#xa0;%1&#xa0;» n’est encore enregistrée pour ce joueur et cette Bible. Joues-en une depuis Apprendre &gt; Questions.</translation>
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
        <translation>Protestante (66 livres)</translation>
    </message>
    <message>
        <source>Protestant, Luther&apos;s order (66 books)</source>
        <translation>Protestante, ordre de Luther (66 livres)</translation>
    </message>
    <message>
        <source>Catholic (73 books)</source>
        <translation>Catholique (73 livres)</translation>
    </message>
    <message>
        <source>Orthodox (76 books)</source>
        <translation>Orthodoxe (76 livres)</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>A game is being played. Change the Bible and reset the board?</source>
        <translation>Une partie est en cours. Changer de Bible et réinitialiser le plateau ?</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Game time</source>
        <translation>Temps de jeu</translation>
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
        <translation>La lecture d&apos;un texte de livre</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file cannot be read: it is a folder.</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: c&apos;est un dossier.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file cannot be read: it is not a regular file.</source>
        <translation>Impossible de lire le fichier&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The text is damaged: it is larger than %1 KB.</source>
        <extracomment>%1 is the largest size of a book text, in kilobytes.</extracomment>
        <translation>Le texte est endommagé&#xa0;: il dépasse %1 Ko.</translation>
    </message>
</context>
<context>
    <name>BookLink</name>
    <message>
        <source>Opens the text of %1</source>
        <translation>Ouvre le texte sur «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Calls</name>
    <message>
        <source>Where Is It?</source>
        <translation>Où est-il&#xa0;?</translation>
    </message>
    <message>
        <source>Before and After</source>
        <translation>Avant et après</translation>
    </message>
    <message>
        <source>Next Book</source>
        <translation>Livre suivant</translation>
    </message>
</context>
<context>
    <name>CallsMenu</name>
    <message>
        <source>&amp;Calls</source>
        <translation>Questi&amp;ons</translation>
    </message>
    <message>
        <source>&amp;Where Is It?</source>
        <translation>&amp;Où est-il ?</translation>
    </message>
    <message>
        <source>&amp;Before and After</source>
        <translation>&amp;Avant et après</translation>
    </message>
    <message>
        <source>&amp;Next Book</source>
        <translation>&amp;Livre suivant</translation>
    </message>
    <message>
        <source>Next Book&apos;s T&amp;ime</source>
        <translation>&amp;Temps de « Livre suivant »</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A choice of the time Next Book gives each call.</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Take &amp;Turns...</source>
        <translation>&amp;Chacun son tour...</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>A game is being played. Start the calls and reset the board?</source>
        <translation>Une partie est en cours. Commencer les questions et réinitialiser le plateau ?</translation>
    </message>
    <message>
        <source>Taking turns needs two players or more. Add them under Learn &gt; Player &gt; New Player.</source>
        <translation>Pour jouer chacun son tour, il faut au moins deux joueurs. Ajoute-les dans Apprendre &gt; Joueur &gt; Nouveau joueur.</translation>
    </message>
    <message>
        <source>Best &amp;Rounds...</source>
        <translation>&amp;Meilleures manches...</translation>
    </message>
</context>
<context>
    <name>CallsPlay</name>
    <message>
        <source>Where is %1?</source>
        <extracomment>A call of Where Is It?: the player clicks the place of the book.</extracomment>
        <translation>Où est %1 ?</translation>
    </message>
    <message>
        <source>Before and after %1</source>
        <extracomment>A call of Before and After: the player clicks the book before it, then the book after it.</extracomment>
        <translation>Avant et après %1</translation>
    </message>
    <message>
        <source>What comes after %1?</source>
        <extracomment>A call of Next Book: the player clicks the book that follows it.</extracomment>
        <translation>Qu’est-ce qui vient après %1 ?</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Under the clock while several players take turns: %1 is the player&apos;s name.</extracomment>
        <translation>Au tour de %1</translation>
    </message>
    <message>
        <source>Quillery: %1&apos;s turn</source>
        <extracomment>The window&apos;s title while several players take turns: %1 is the player&apos;s name.</extracomment>
        <translation>Quillery : au tour de %1</translation>
    </message>
</context>
<context>
    <name>CallsTable</name>
    <message>
        <source>Call</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>too late</source>
        <translation>trop tard</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>The score of a round of calls: %1 calls right of %2.</extracomment>
        <translation>%1 sur %2 justes</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A player&apos;s score beside the others&apos; after turns: %1 is the name, %2 the score.</extracomment>
        <translation>%1 : %2.</translation>
    </message>
</context>
<context>
    <name>ClassDb</name>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>La connexion au serveur a été perdue.</translation>
    </message>
    <message>
        <source>a name is blank</source>
        <translation>un nom est vide</translation>
    </message>
    <message numerus="yes">
        <source>a name is longer than %n characters</source>
        <translation>
            <numerusform>un nom dépasse %n caractère</numerusform>
            <numerusform>un nom dépasse %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>a name holds a control or format character</source>
        <translation>un nom contient un caractère de contrôle ou de mise en forme</translation>
    </message>
    <message>
        <source>a name holds markup (&lt;, &gt; or &amp;)</source>
        <translation>un nom contient du balisage (&lt;, &gt; ou &amp;)</translation>
    </message>
    <message>
        <source>The pupils&apos; file must begin with the line &quot;name&quot;.</source>
        <translation>Le fichier des élèves doit commencer par la ligne «&#xa0;name&#xa0;».</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is there twice</source>
        <translation>le nom «&#xa0;%1&#xa0;» y figure deux fois</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No pupil was added, because of these lines of the pupils&apos; file:</source>
        <translation>Aucun élève n&apos;a été ajouté, à cause de ces lignes du fichier des élèves&#xa0;:</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is missing.</source>
        <translation>Les tables de la classe sont endommagées&#xa0;: leur version manque.</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is not one number.</source>
        <translation>Les tables de la classe sont endommagées&#xa0;: leur version n&apos;est pas un seul nombre.</translation>
    </message>
    <message>
        <source>The class tables have version %1, made by a later build of Quillery; this one knows version %2.</source>
        <translation>Les tables de la classe sont en version %1, faite par une version plus récente de Quillery&#xa0;; celle-ci connaît la version %2.</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is %1.</source>
        <translation>Les tables de la classe sont endommagées&#xa0;: leur version est %1.</translation>
    </message>
    <message>
        <source>The class tables are damaged: a role of a class is named &quot;%1&quot;.</source>
        <translation>Les tables de la classe sont endommagées&#xa0;: un rôle d&apos;une classe s&apos;appelle «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The class tables are damaged: a code is not one that Quillery makes.</source>
        <translation>Les tables de la classe sont endommagées&#xa0;: un code n&apos;est pas de ceux que Quillery crée.</translation>
    </message>
    <message>
        <source>The class&apos;s name is refused: %1.</source>
        <translation>Le nom de la classe est refusé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This connection belongs to no class.</source>
        <translation>Cette connexion n&apos;appartient à aucune classe.</translation>
    </message>
    <message>
        <source>its clicks are not a game&apos;s.</source>
        <translation>ses clics ne sont pas ceux d&apos;une partie.</translation>
    </message>
    <message>
        <source>its books are not of its Bible.</source>
        <translation>ses livres ne sont pas ceux de sa Bible.</translation>
    </message>
    <message>
        <source>The class database is damaged: the game finished at %1: %2</source>
        <extracomment>%1 is a pupil&apos;s game&apos;s finish, %2 what is wrong with it.</extracomment>
        <translation>La base de données de la classe est endommagée&#xa0;: la partie terminée le %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Reading a pupil&apos;s games</source>
        <translation>Lecture des parties d&apos;un élève</translation>
    </message>
    <message>
        <source>The pupil has no game %1.</source>
        <translation>L&apos;élève n&apos;a pas de partie %1.</translation>
    </message>
    <message>
        <source>The class database was made by an earlier build of Quillery: the teacher brings it up to date by running quillery --create-class again.</source>
        <translation>La base de données de la classe a été créée par une version antérieure de Quillery&#xa0;: l&apos;enseignant la met à jour en relançant quillery --create-class.</translation>
    </message>
    <message>
        <source>The class database is damaged: its version cannot be read (%1).</source>
        <translation>La base de données de la classe est endommagée&#xa0;: sa version est illisible (%1).</translation>
    </message>
    <message>
        <source>The class database is damaged: its version is not one number.</source>
        <translation>La base de données de la classe est endommagée&#xa0;: sa version n&apos;est pas un nombre unique.</translation>
    </message>
    <message>
        <source>The class database has version %1, made by a later build of Quillery; this one knows version %2. Install the later build on this computer.</source>
        <translation>La base de données de la classe est en version %1, créée par une version plus récente de Quillery&#xa0;; celle-ci connaît la version %2. Installez la version plus récente sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The class database is damaged: the table %1 is missing.</source>
        <extracomment>%1 is a table of the class database, as quillery.games.</extracomment>
        <translation>La base de données de la classe est endommagée&#xa0;: la table %1 manque.</translation>
    </message>
    <message>
        <source>The class database is damaged: the table %1 lacks columns that Quillery needs.</source>
        <translation>La base de données de la classe est endommagée&#xa0;: il manque à la table %1 des colonnes dont Quillery a besoin.</translation>
    </message>
</context>
<context>
    <name>ClassMenu</name>
    <message>
        <source>&amp;Join a Class...</source>
        <translation>Rejoindre une &amp;classe...</translation>
    </message>
    <message>
        <source>&amp;Leave Class</source>
        <translation>&amp;Quitter la classe</translation>
    </message>
    <message>
        <source>&amp;Class %1: %2</source>
        <extracomment>The class item of a pupil: the class&apos;s name and the pupil&apos;s.</extracomment>
        <translation>&amp;Classe %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Class %1: %n game(s) waiting to be sent</source>
        <translation>
            <numerusform>&amp;Classe %1&#xa0;: %n partie en attente d&apos;envoi</numerusform>
            <numerusform>&amp;Classe %1&#xa0;: %n parties en attente d&apos;envoi</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave the class %1? Your games stay on this computer.</source>
        <translation>Quitter la classe %1&#xa0;? Tes parties restent sur cet ordinateur.</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) not yet sent will not reach the class.</source>
        <translation>
            <numerusform>%n partie pas encore envoyée n&apos;arrivera pas à la classe.</numerusform>
            <numerusform>%n parties pas encore envoyées n&apos;arriveront pas à la classe.</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave Class</source>
        <translation>Quitter la classe</translation>
    </message>
    <message>
        <source>Class Pro&amp;gress...</source>
        <translation>Pro&amp;grès de la classe...</translation>
    </message>
    <message>
        <source>Not sent yet: %1</source>
        <extracomment>The class item&apos;s tool tip while games wait: %1 what the last try to send them met.</extracomment>
        <translation>Pas encore envoyé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ClassProgress</name>
    <message>
        <source>Reading the class</source>
        <translation>Lecture de la classe</translation>
    </message>
    <message>
        <source>Class Progress</source>
        <translation>Progrès de la classe</translation>
    </message>
    <message>
        <source>%1 failed on %2: %3</source>
        <translation>%1 a échoué sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Password of %1:</source>
        <translation>Mot de passe de %1&#xa0;:</translation>
    </message>
    <message>
        <source>The class database&apos;s connection of your teacher&apos;s account (host=... dbname=... user=...):</source>
        <translation>La connexion à la base de données de la classe avec ton compte d&apos;enseignant (host=... dbname=... user=...)&#xa0;:</translation>
    </message>
    <message>
        <source>That is not a connection Quillery reads: give host=... dbname=... user=...</source>
        <translation>Quillery ne comprend pas cette connexion&#xa0;: indique host=... dbname=... user=...</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Games this week</source>
        <translation>Parties cette semaine</translation>
    </message>
    <message>
        <source>Drills this week</source>
        <translation>Exercices cette semaine</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>Les plus manqués</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>class.csv</source>
        <translation>classe.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The name of a pupil in a window&apos;s title: the class and the pupil.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reading the class from %1...</source>
        <translation>Lecture de la classe depuis %1...</translation>
    </message>
    <message>
        <source>Flawless game</source>
        <translation>Partie sans faute</translation>
    </message>
    <message>
        <source>The chance of a game with no wrong click today, as the pupil&apos;s Progress shows it</source>
        <translation>La chance d&apos;une partie sans aucun clic erroné aujourd&apos;hui, telle que la montre la fenêtre Progrès de l&apos;élève</translation>
    </message>
    <message>
        <source>Reading the pupils&apos; games...</source>
        <translation>Lecture des parties des élèves...</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progrès...</translation>
    </message>
    <message>
        <source>Review &amp;History...</source>
        <translation>&amp;Historique des parties...</translation>
    </message>
    <message>
        <source>Reading the pupils&apos; games</source>
        <translation>Lecture des parties des élèves</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>%1 is a whole number of per cent, as &quot;34&quot;.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>%1 for %2 (%n time(s))</source>
        <extracomment>A wrong click of the class: %1 the book clicked, %2 the book that was due, %n how often.</extracomment>
        <translation>
            <numerusform>%1 au lieu de %2 (%n&#xa0;fois)</numerusform>
            <numerusform>%1 au lieu de %2 (%n&#xa0;fois)</numerusform>
        </translation>
    </message>
    <message>
        <source>The class has made no wrong click yet.</source>
        <translation>La classe n&apos;a encore fait aucun clic erroné.</translation>
    </message>
    <message>
        <source>The class&apos;s most common mix-ups: %1</source>
        <translation>Les confusions les plus fréquentes de la classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reading the games of %1...</source>
        <translation>Lecture des parties de %1...</translation>
    </message>
    <message>
        <source>Reading a pupil&apos;s games</source>
        <translation>Lecture des parties d&apos;un élève</translation>
    </message>
    <message>
        <source>Review History: %1</source>
        <translation>Historique des parties&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ClassRead</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Class database</source>
        <translation>Base de données de la classe</translation>
    </message>
</context>
<context>
    <name>ClassSender</name>
    <message>
        <source>The class&apos;s address is not one Quillery reads.</source>
        <translation>Quillery ne comprend pas l&apos;adresse de la classe.</translation>
    </message>
    <message>
        <source>Sending games to the class</source>
        <translation>Envoi des parties à la classe</translation>
    </message>
    <message numerus="yes">
        <source>The class database refused %n game(s), which stay on this computer: %1</source>
        <extracomment>%1 is what the class database said of the last game it refused.</extracomment>
        <translation>
            <numerusform>La base de données de la classe a refusé %n&#xa0;partie, qui reste sur cet ordinateur&#xa0;: %1</numerusform>
            <numerusform>La base de données de la classe a refusé %n&#xa0;parties, qui restent sur cet ordinateur&#xa0;: %1</numerusform>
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
        <translation>Effacer tous les meilleurs scores&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Learn the order of the books of the Bible.</source>
        <translation>Apprends l&apos;ordre des livres de la Bible.</translation>
    </message>
    <message>
        <source>Make or upgrade a class in a class database, without a window.</source>
        <translation>Crée ou met à jour une classe dans une base de données de classes, sans fenêtre.</translation>
    </message>
    <message>
        <source>The class database&apos;s libpq connection string.</source>
        <translation>La chaîne de connexion libpq de la base de données de classes.</translation>
    </message>
    <message>
        <source>The class&apos;s name.</source>
        <translation>Le nom de la classe.</translation>
    </message>
    <message>
        <source>A CSV file of pupils&apos; names under the header line &quot;name&quot;.</source>
        <translation>Un fichier CSV des noms des élèves sous la ligne d&apos;en-tête «&#xa0;name&#xa0;».</translation>
    </message>
    <message>
        <source>Copyright 2026 The Quillery developers.
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY.
</source>
        <extracomment>The licence line below the version of --version.</extracomment>
        <translation>Copyright 2026 Les développeurs de Quillery.
Licence GPL-3.0-or-later&#xa0;: GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre&#xa0;: tu peux le modifier et le redistribuer. Il n&apos;y a AUCUNE GARANTIE.
</translation>
    </message>
    <message>
        <source>--create-class needs --database and --name.</source>
        <translation>--create-class a besoin de --database et de --name.</translation>
    </message>
</context>
<context>
    <name>CreateClass</name>
    <message>
        <source>The database connection is not one Quillery reads: give host=... dbname=... and, if needed, port=... user=... sslmode=...</source>
        <translation>Quillery ne comprend pas la connexion à la base de données&#xa0;: indique host=... dbname=... et, au besoin, port=... user=... sslmode=...</translation>
    </message>
    <message>
        <source>The pupils&apos; file %1 cannot be read: %2</source>
        <translation>Le fichier des élèves %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Making the class</source>
        <translation>Création de la classe</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>%n élève ajouté.</numerusform>
            <numerusform>%n élèves ajoutés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed on %2: %3</source>
        <translation>%1 a échoué sur %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>Dao</name>
    <message>
        <source>Opening the score file</source>
        <translation>L&apos;ouverture du fichier des scores</translation>
    </message>
    <message>
        <source>Opening the score table</source>
        <translation>L&apos;ouverture de la table des scores</translation>
    </message>
    <message>
        <source>Reading the score table</source>
        <translation>La lecture de la table des scores</translation>
    </message>
    <message>
        <source>Storing a score</source>
        <translation>L&apos;enregistrement d&apos;un score</translation>
    </message>
    <message>
        <source>Deleting a score</source>
        <translation>La suppression d&apos;un score</translation>
    </message>
    <message>
        <source>The score file is damaged: it holds the %1 %2, which the program never makes.</source>
        <translation>Le fichier des scores est endommagé&#xa0;: il contient l&apos;objet %2 de type %1, que le programme ne crée jamais.</translation>
    </message>
    <message>
        <source>The score file is damaged: its schema entry %1 is not a table or an index.</source>
        <translation>Le fichier des scores est endommagé&#xa0;: son entrée de schéma %1 n&apos;est ni une table ni un index.</translation>
    </message>
    <message>
        <source>Qt SQL has no SQLite driver (QSQLITE).</source>
        <translation>Qt SQL n&apos;a pas de pilote SQLite (QSQLITE).</translation>
    </message>
    <message>
        <source>The SQLite driver gives no connection handle.</source>
        <translation>Le pilote SQLite ne fournit aucun descripteur de connexion.</translation>
    </message>
    <message>
        <source>The score file is read-only.</source>
        <translation>Le fichier des scores est en lecture seule.</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>Aucune base de données n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>Record set type %1 is not supported.</source>
        <translation>Le type de jeu d&apos;enregistrements %1 n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Not a query of all fields of one table: %1</source>
        <translation>Ce n&apos;est pas une requête de tous les champs d&apos;une seule table&#xa0;: %1</translation>
    </message>
    <message>
        <source>The table has no field %1.</source>
        <translation>La table n&apos;a pas de champ %1.</translation>
    </message>
    <message>
        <source>The field %1 of the new row holds no value.</source>
        <translation>Le champ %1 de la nouvelle ligne ne contient aucune valeur.</translation>
    </message>
    <message>
        <source>There is no current row to read the field %1 from.</source>
        <translation>Il n&apos;y a aucune ligne courante où lire le champ %1.</translation>
    </message>
    <message>
        <source>The field %1 of the current row holds no value (NULL).</source>
        <translation>Le champ %1 de la ligne courante ne contient aucune valeur (NULL).</translation>
    </message>
    <message>
        <source>The field %1 was set without a new row being begun.</source>
        <translation>Le champ %1 a été rempli sans qu&apos;une nouvelle ligne ait été commencée.</translation>
    </message>
    <message>
        <source>No new row was begun.</source>
        <translation>Aucune nouvelle ligne n&apos;a été commencée.</translation>
    </message>
    <message>
        <source>There is no current row to delete.</source>
        <translation>Il n&apos;y a aucune ligne courante à supprimer.</translation>
    </message>
    <message>
        <source>The table has no field %1 to find the row by.</source>
        <translation>La table n&apos;a pas de champ %1 permettant de retrouver la ligne.</translation>
    </message>
    <message>
        <source>The row with %1 %2 could not be deleted: it is still in the table.</source>
        <translation>La ligne avec %1 %2 n&apos;a pas pu être supprimée&#xa0;: elle est toujours dans la table.</translation>
    </message>
    <message>
        <source>The score file is damaged: %1</source>
        <translation>Le fichier des scores est endommagé&#xa0;: %1</translation>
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
        <translation>Rien n&apos;est à revoir aujourd&apos;hui&#xa0;; la prochaine étape est à revoir demain. Une partie complète garde chaque étape fraîche.</translation>
    </message>
    <message>
        <source>Nothing is due today; the next step falls due on %1. A whole game keeps every step fresh.</source>
        <translation>Rien n&apos;est à revoir aujourd&apos;hui&#xa0;; la prochaine étape est à revoir le %1. Une partie complète garde chaque étape fraîche.</translation>
    </message>
</context>
<context>
    <name>Fatal</name>
    <message>
        <source>%1 failed.

File: %2
%3</source>
        <extracomment>%1 is what failed (&quot;Reading a book text&quot;), %2 the file&apos;s path, %3 why it failed.</extracomment>
        <translation>%1 a échoué.

Fichier&#xa0;: %2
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
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Scores</translation>
    </message>
    <message>
        <source>Show HighScores</source>
        <translation>Afficher les meilleurs scores</translation>
    </message>
    <message>
        <source>Clear Scoreboard</source>
        <translation>Effacer le tableau des scores</translation>
    </message>
    <message>
        <source>Show Book Info</source>
        <translation>Afficher les infos sur le livre</translation>
    </message>
    <message>
        <source>Show Wrong Clicks</source>
        <translation>Afficher les mauvais clics</translation>
    </message>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Apprendre</translation>
    </message>
    <message>
        <source>&amp;Review Last Game</source>
        <translation>&amp;Bilan de la dernière partie</translation>
    </message>
    <message>
        <source>Review &amp;History...</source>
        <translation>&amp;Historique des parties...</translation>
    </message>
    <message>
        <source>Practise &amp;Section</source>
        <translation>S&apos;entraîner sur une &amp;section</translation>
    </message>
    <message>
        <source>Practise My &amp;Weak Spots</source>
        <translation>S&apos;entraîner sur mes points &amp;faibles</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progrès</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Quillery</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>Quillery: practising %1</source>
        <translation>Quillery&#xa0;: exercice «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>All Pla&amp;yers...</source>
        <translation>&amp;Tous les joueurs...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>A game is being played. Start the practice and reset the board?</source>
        <translation>Une partie est en cours. Commencer l’entraînement et réinitialiser le plateau ?</translation>
    </message>
    <message>
        <source>S&amp;peak</source>
        <translation>Lire à &amp;voix haute</translation>
    </message>
    <message>
        <source>Soun&amp;ds</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Contraste élevé</translation>
    </message>
    <message>
        <source>Practise What Is &amp;Due</source>
        <translation>Réviser ce qui est &amp;dû</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Good score!</source>
        <translation>Bon score&#xa0;!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Entre ton nom&#xa0;:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ton nom</translation>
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
        <translation>Défiler vers le haut</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Défiler vers le bas</translation>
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
            <numerusform>Quand il fallait trouver %1, tu as cliqué sur %2&#xa0;: %2 vient %n livre après.</numerusform>
            <numerusform>Quand il fallait trouver %1, tu as cliqué sur %2&#xa0;: %2 vient %n livres après.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2: %2 comes %n book(s) earlier.</source>
        <translation>
            <numerusform>Quand il fallait trouver %1, tu as cliqué sur %2&#xa0;: %2 vient %n livre avant.</numerusform>
            <numerusform>Quand il fallait trouver %1, tu as cliqué sur %2&#xa0;: %2 vient %n livres avant.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2 %3 times: %2 comes %n book(s) later.</source>
        <extracomment>%1 is the book that was due, %2 the book clicked instead, %3 how often; %n counts the books between them.</extracomment>
        <translation>
            <numerusform>Quand il fallait trouver %1, tu as cliqué %3 fois sur %2&#xa0;: %2 vient %n livre après.</numerusform>
            <numerusform>Quand il fallait trouver %1, tu as cliqué %3 fois sur %2&#xa0;: %2 vient %n livres après.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2 %3 times: %2 comes %n book(s) earlier.</source>
        <translation>
            <numerusform>Quand il fallait trouver %1, tu as cliqué %3 fois sur %2&#xa0;: %2 vient %n livre avant.</numerusform>
            <numerusform>Quand il fallait trouver %1, tu as cliqué %3 fois sur %2&#xa0;: %2 vient %n livres avant.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The step to the first book of a game, which starts at the Start key rather than at a book.</extracomment>
        <translation>Départ</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <extracomment>A step of a game: from one book to the next, and the seconds it took.</extracomment>
        <translation>%1 – %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1&#xa0;min %2&#xa0;s</translation>
    </message>
    <message>
        <source>Your best time so far</source>
        <translation>Ton meilleur temps jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Level with your best (%1)</source>
        <translation>Aussi rapide que ton meilleur temps (%1)</translation>
    </message>
    <message>
        <source>%1 slower than your best (%2)</source>
        <translation>%1 de plus que ton meilleur temps (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1; level with your usual time (%2), the middle of your last %n games.</source>
        <extracomment>%1 compares with the best time; then how the time compares with the middle of the last %n games (%2 is that time).</extracomment>
        <translation>
            <numerusform>%1&#xa0;; aussi rapide que ton temps habituel (%2), le temps médian de %n partie.</numerusform>
            <numerusform>%1&#xa0;; aussi rapide que ton temps habituel (%2), le temps médian de tes %n dernières parties.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 slower than your usual time (%3), the middle of your last %n games.</source>
        <extracomment>%1 compares with the best time, %2 is how much slower than the usual time %3; %n counts the games.</extracomment>
        <translation>
            <numerusform>%1&#xa0;; %2 de plus que ton temps habituel (%3), le temps médian de %n partie.</numerusform>
            <numerusform>%1&#xa0;; %2 de plus que ton temps habituel (%3), le temps médian de tes %n dernières parties.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 faster than your usual time (%3), the middle of your last %n games.</source>
        <translation>
            <numerusform>%1&#xa0;; %2 de moins que ton temps habituel (%3), le temps médian de %n partie.</numerusform>
            <numerusform>%1&#xa0;; %2 de moins que ton temps habituel (%3), le temps médian de tes %n dernières parties.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game has no clicks.</source>
        <translation>La partie ne compte aucun clic.</translation>
    </message>
    <message>
        <source>Click %1 of the game lies before the click ahead of it (%2 s).</source>
        <translation>Le clic %1 de la partie a lieu avant le clic qui le précède (%2 s).</translation>
    </message>
    <message>
        <source>Click %1 of the game was due %2 where the game had no book due.</source>
        <translation>Au clic %1 de la partie, %2 était attendu, alors que la partie n&apos;attendait aucun livre.</translation>
    </message>
    <message>
        <source>Click %1 of the game was due %2 where the game had %3 due.</source>
        <translation>Au clic %1 de la partie, %2 était attendu, alors que la partie attendait %3.</translation>
    </message>
    <message>
        <source>The game ends with %1 books of %2 found.</source>
        <translation>La partie se termine avec %1 livres trouvés sur %2.</translation>
    </message>
    <message>
        <source>Click %1 of the game names a book outside 0 to %4 (due %2, clicked %3).</source>
        <extracomment>%4 is the last book&apos;s number, 65 of the 66 books.</extracomment>
        <translation>Le clic %1 de la partie désigne un livre qui n&apos;est pas entre 0 et %4 (attendu&#xa0;: %2, cliqué&#xa0;: %3).</translation>
    </message>
    <message>
        <source>Your best time so far.</source>
        <translation>Ton meilleur temps jusqu&apos;ici.</translation>
    </message>
    <message>
        <source>Level with your best (%1).</source>
        <translation>Aussi rapide que ton meilleur temps (%1).</translation>
    </message>
    <message>
        <source>%1 slower than your best (%2).</source>
        <translation>%1 de plus que ton meilleur temps (%2).</translation>
    </message>
    <message>
        <source>Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. No wrong clicks.</source>
        <extracomment>%1 counts the books, %2 is the slowest section and %3 its time.</extracomment>
        <translation>Secondes pour trouver chacun des %1 livres, en couleur selon la section. Section la plus lente&#xa0;: %2, %3. Aucun mauvais clic.</translation>
    </message>
    <message>
        <source>Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. Most wrong clicks: %4, %5.</source>
        <extracomment>%1 counts the books, %2 is the slowest section and %3 its time, %4 the section with the most wrong clicks and %5 their count.</extracomment>
        <translation>Secondes pour trouver chacun des %1 livres, en couleur selon la section. Section la plus lente&#xa0;: %2, %3. Le plus de mauvais clics&#xa0;: %4, %5.</translation>
    </message>
</context>
<context>
    <name>GamePause</name>
    <message>
        <source>Res&amp;ume</source>
        <translation>Re&amp;prendre</translation>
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
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>You completed the game in %1</source>
        <translation>Tu as terminé la partie en %1</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <translation>Rang %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The title of the high scores of an order other than the Protestant 66, such as &quot;High Scores (Catholic)&quot;, short enough for its title bar.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Catholic</source>
        <translation>Catholique</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>Orthodoxe</translation>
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
        <translation>L&apos;enregistrement d&apos;une partie terminée</translation>
    </message>
    <message>
        <source>Reading the game history</source>
        <translation>La lecture de l&apos;historique des parties</translation>
    </message>
    <message>
        <source>The table %1 has the columns (%2) where (%3) belong.</source>
        <translation>La table %1 a les colonnes (%2) au lieu de (%3).</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>Il manque la table %1.</translation>
    </message>
    <message>
        <source>The column %1 of the table %2 is of type %3 where %4 belongs.</source>
        <translation>La colonne %1 de la table %2 est de type %3 au lieu de %4.</translation>
    </message>
    <message>
        <source>The table %1 is not STRICT.</source>
        <translation>La table %1 n&apos;est pas STRICT.</translation>
    </message>
    <message>
        <source>The column id of the table games is not its key.</source>
        <translation>La colonne id de la table games n&apos;est pas sa clé.</translation>
    </message>
    <message>
        <source>The history has the version %1, which no build writes.</source>
        <translation>L&apos;historique a la version %1, qu&apos;aucune version du programme n&apos;écrit.</translation>
    </message>
    <message>
        <source>A game has the key %1, which is no positive number.</source>
        <translation>Une partie a la clé %1, qui n&apos;est pas un nombre positif.</translation>
    </message>
    <message>
        <source>Game %1 is of kind %2, which this program does not know.</source>
        <translation>La partie %1 est de type %2, un type que ce programme ne connaît pas.</translation>
    </message>
    <message>
        <source>Game %1 is a whole game of books %2 to %3.</source>
        <translation>La partie %1 est une partie complète des livres %2 à %3.</translation>
    </message>
    <message>
        <source>Game %1 is not stored.</source>
        <translation>La partie %1 n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Game %1 is damaged. %2</source>
        <translation>La partie %1 est endommagée. %2</translation>
    </message>
    <message>
        <source>Game %1 counts %2 wrong clicks, its clicks hold %3.</source>
        <translation>La partie %1 compte %2 mauvais clics, mais ses clics en contiennent %3.</translation>
    </message>
    <message>
        <source>Game %1 lasts %2 s, but its last click came at %3 s.</source>
        <translation>La partie %1 dure %2 s, mais son dernier clic a eu lieu à %3 s.</translation>
    </message>
    <message>
        <source>The clicks of game %1 belong to no stored game.</source>
        <translation>Les clics de la partie %1 n&apos;appartiennent à aucune partie enregistrée.</translation>
    </message>
    <message>
        <source>Game %1 holds %2 s for %3, which its clicks do not make.</source>
        <translation>La partie %1 indique %2 s pour %3, ce qui ne correspond pas à ses clics.</translation>
    </message>
    <message>
        <source>The games table is damaged: the index of its books misses game %1.</source>
        <translation>La table games est endommagée&#xa0;: il manque la partie %1 dans l&apos;index de ses livres.</translation>
    </message>
    <message>
        <source>The games table is damaged: game %1 comes after game %2 in a list that falls.</source>
        <translation>La table games est endommagée&#xa0;: la partie %1 vient après la partie %2 dans une liste décroissante.</translation>
    </message>
    <message>
        <source>The file holds no game history.</source>
        <translation>Le fichier ne contient aucun historique des parties.</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>La lecture des joueurs</translation>
    </message>
    <message>
        <source>Changing the players</source>
        <translation>La modification des joueurs</translation>
    </message>
    <message>
        <source>The games table is damaged: game %1 is in its index but not in the table.</source>
        <translation>La table games est endommagée&#xa0;: la partie %1 figure dans son index, mais pas dans la table.</translation>
    </message>
    <message>
        <source>The players table is damaged: a player has the key %1 and the name &quot;%2&quot;.</source>
        <translation>La table players est endommagée&#xa0;: un joueur a la clé %1 et le nom «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The players table is damaged: it holds no player.</source>
        <translation>La table players est endommagée&#xa0;: elle ne contient aucun joueur.</translation>
    </message>
    <message>
        <source>Player %1 is not in the file.</source>
        <translation>Le joueur %1 n&apos;est pas dans le fichier.</translation>
    </message>
    <message>
        <source>Game %1 plays books %2 to %3, which is no range of 0 to %4.</source>
        <extracomment>%4 is the last book&apos;s number of the game&apos;s Bible, 65 of the 66 books.</extracomment>
        <translation>La partie %1 porte sur les livres %2 à %3, ce qui n&apos;est pas une plage comprise entre 0 et %4.</translation>
    </message>
    <message>
        <source>Upgrading the game history</source>
        <translation>La mise à jour de l&apos;historique des parties</translation>
    </message>
    <message>
        <source>The table %1 is damaged: a row refers to one that is not stored.</source>
        <translation>La table %1 est endommagée&#xa0;: une ligne renvoie à une autre qui n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>The schedule is damaged: section %1 is in box %2, practised on &quot;%3&quot;.</source>
        <extracomment>%1 is a section&apos;s number, %2 its box, %3 the day it was practised, as stored.</extracomment>
        <translation>Le calendrier est endommagé : la section %1 est dans la boîte %2, pratiquée le « %3 ».</translation>
    </message>
    <message>
        <source>Game %1 has a section time of %2, which no game has.</source>
        <translation>La partie %1 a un temps de section de %2, ce qu&apos;aucune partie ne peut avoir.</translation>
    </message>
    <message>
        <source>Game %1 has a best time of %2, which no game has.</source>
        <translation>La partie %1 a un meilleur temps de %2, ce qu&apos;aucune partie ne peut avoir.</translation>
    </message>
    <message>
        <source>A row names a player or game that is not stored.</source>
        <translation>Une ligne désigne un joueur ou une partie qui n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>The table %1 is damaged: %2</source>
        <extracomment>%1 is a table of the score file, %2 what is wrong with it.</extracomment>
        <translation>La table %1 est endommagée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Game %1 has the finish %2, which no game has.</source>
        <translation>La partie %1 s&apos;est terminée le %2, ce qu&apos;aucune partie ne peut avoir.</translation>
    </message>
    <message>
        <source>Game %1 has a time of %2, which no game has.</source>
        <translation>La partie %1 a un temps de %2, ce qu&apos;aucune partie ne peut avoir.</translation>
    </message>
    <message>
        <source>Game %1 has a count of wrong clicks of %2, which no game has.</source>
        <translation>La partie %1 compte %2 mauvais clics, ce qu&apos;aucune partie ne peut avoir.</translation>
    </message>
    <message>
        <source>Game %1 has a click at %2, which no game has.</source>
        <translation>La partie %1 a un clic à %2, ce qu&apos;aucune partie ne peut avoir.</translation>
    </message>
    <message>
        <source>Game %1 has a click on book %2, which no game has.</source>
        <translation>La partie %1 a un clic sur le livre %2, ce qu&apos;aucune partie ne peut avoir.</translation>
    </message>
    <message>
        <source>The memory of step %1 is stored, which the Bible does not have.</source>
        <translation>La mémoire de l&apos;étape %1 est enregistrée, mais cette Bible n&apos;a pas cette étape.</translation>
    </message>
    <message>
        <source>The memory of step %1 is damaged.</source>
        <translation>La mémoire de l&apos;étape %1 est endommagée.</translation>
    </message>
    <message>
        <source>Game %1 has a time of section %2, which no Bible has.</source>
        <translation>La partie %1 a un temps de la section %2, qu’aucune Bible n’a.</translation>
    </message>
    <message>
        <source>The section times are damaged: the index of their seconds misses game %1.</source>
        <translation>Les temps des sections sont endommagés&#xa0;: il manque la partie %1 dans l’index de leurs secondes.</translation>
    </message>
    <message>
        <source>Storing a round of calls</source>
        <translation>L’enregistrement d’une manche de questions</translation>
    </message>
    <message>
        <source>Reading the rounds of calls</source>
        <translation>La lecture des manches de questions</translation>
    </message>
    <message>
        <source>A round of calls has the key %1, which is no positive number.</source>
        <translation>Une manche de questions a la clé %1, qui n’est pas un nombre positif.</translation>
    </message>
    <message>
        <source>Round of calls %1 has the finish %2, which no round has.</source>
        <translation>La manche de questions %1 se termine le %2, ce qu’aucune manche ne peut avoir.</translation>
    </message>
    <message>
        <source>Round of calls %1 is of form %2, which this program does not know.</source>
        <translation>La manche de questions %1 est de la forme %2, que ce programme ne connaît pas.</translation>
    </message>
    <message>
        <source>Round of calls %1 gives each call %2 seconds, which no round gives.</source>
        <translation>La manche de questions %1 donne %2 secondes à chaque question, ce qu’aucune manche ne peut donner.</translation>
    </message>
    <message>
        <source>Round of calls %1 follows game %2, which no round follows.</source>
        <translation>La manche de questions %1 suit la partie %2, ce qu’aucune manche ne peut suivre.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer numbered %2 out of its order.</source>
        <translation>La manche de questions %1 a une réponse numérotée %2 hors de son ordre.</translation>
    </message>
    <message>
        <source>Round of calls %1 calls book %2, which its Bible does not have.</source>
        <translation>La manche de questions %1 demande le livre %2, que sa Bible n’a pas.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer after %2 seconds, which no call lasts.</source>
        <translation>La manche de questions %1 a une réponse après %2 secondes, or aucune question ne dure autant.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer marked %2, which no answer is.</source>
        <translation>La manche de questions %1 a une réponse marquée %2, ce qu’aucune réponse ne peut être.</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer of %2 wrong clicks, which no answer has.</source>
        <translation>La manche de questions %1 a une réponse de %2 clics erronés, ce qu’aucune réponse ne peut avoir.</translation>
    </message>
    <message>
        <source>A round of calls calls book %1, which no round of its form in its Bible can call.</source>
        <translation>Une manche de questions demande le livre %1, qu’aucune manche de sa forme dans sa Bible ne peut demander.</translation>
    </message>
    <message>
        <source>The index of the rounds of calls is damaged: round %1 is listed under another form.</source>
        <translation>L’index des manches de questions est endommagé&#xa0;: la manche %1 est rangée sous une autre forme.</translation>
    </message>
    <message>
        <source>The file holds no rounds of calls.</source>
        <translation>Le fichier ne contient aucune manche de questions.</translation>
    </message>
    <message>
        <source>Round of calls %1 is not stored.</source>
        <translation>La manche de questions %1 n’est pas enregistrée.</translation>
    </message>
    <message>
        <source>The table %1 is damaged: its index %2 disagrees with it.</source>
        <extracomment>%1 is a table of the score file, %2 one of its indexes.</extracomment>
        <translation>La table %1 est endommagée : son index %2 ne concorde pas avec elle.</translation>
    </message>
    <message>
        <source>The table %1 is not as the version before left it.</source>
        <extracomment>%1 is a table of the score file.</extracomment>
        <translation>La table %1 n&apos;est pas telle que la version précédente l&apos;a laissée.</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>%1, %2</source>
        <extracomment>The date and the time of day a game was finished.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1, practice of %2</source>
        <translation>%1, exercice «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>Mauvais clics</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>A game</source>
        <translation>Une partie</translation>
    </message>
    <message>
        <source>Click the books in the order of the Bible: first %1, then %2, and so on to %3.</source>
        <translation>Clique sur les livres dans l&apos;ordre de la Bible&#xa0;: le premier est %1, le deuxième %2, et ainsi de suite jusqu&apos;au dernier, %3.</translation>
    </message>
    <message>
        <source>Each book you find slides down to its place below the board. A click on a book that is not next does nothing, but the clock runs on, so it costs you time.</source>
        <translation>Chaque livre trouvé glisse à sa place sous le plateau. Un clic sur un livre qui n&apos;est pas le suivant ne fait rien, mais le chronomètre continue de tourner&#xa0;: cela te coûte du temps.</translation>
    </message>
    <message>
        <source>When the last book is found, the clock stops. If your time is one of the 17 best, you write your name into the score table. Scores &gt; Show HighScores shows it.</source>
        <translation>Quand le dernier livre est trouvé, le chronomètre s&apos;arrête. Si ton temps fait partie des 17 meilleurs, tu inscris ton nom dans le tableau des scores. Scores &gt; Afficher les meilleurs scores te le montre.</translation>
    </message>
    <message>
        <source>Learning the order</source>
        <translation>Apprendre l&apos;ordre</translation>
    </message>
    <message>
        <source>Learn &gt; Practise Section lets you play one part of the Bible, Practise My Weak Spots picks the books you find hardest, and Progress shows your times by date and what to practise today.</source>
        <translation>Apprendre &gt; S&apos;entraîner sur une section te fait jouer une partie de la Bible, S&apos;entraîner sur mes points faibles choisit les livres qui te donnent le plus de mal, et Progrès montre tes temps par date et ce que tu devrais travailler aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Seeing the board</source>
        <translation>Voir le plateau</translation>
    </message>
    <message numerus="yes">
        <source>Press %1 (Game &gt; Start). The %n books of the Bible are mixed up on the board, and the clock starts.</source>
        <translation>
            <numerusform>Appuie sur %1 (Partie &gt; Commencer). Le %n livre de la Bible est mélangé sur le plateau, et le chronomètre démarre.</numerusform>
            <numerusform>Appuie sur %1 (Partie &gt; Commencer). Les %n livres de la Bible sont mélangés sur le plateau, et le chronomètre démarre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Learn &gt; Review Last Game (%1) shows how your last game went: which books took you longest and which ones you mixed up. Click a book&apos;s name to read about it.</source>
        <translation>Apprendre &gt; Revoir la dernière partie (%1) montre comment s&apos;est passée ta dernière partie&#xa0;: quels livres t&apos;ont pris le plus de temps et lesquels tu as confondus. Clique sur le nom d&apos;un livre pour en savoir plus sur lui.</translation>
    </message>
    <message>
        <source>Options &gt; Zoom In (%1) and Zoom Out (%2) make the board bigger or smaller, Actual Size (%3) brings it back, and Fit Board to Window makes it fill the window.</source>
        <translation>Options &gt; Zoom avant (%1) et Zoom arrière (%2) agrandissent ou réduisent le plateau, Taille réelle (%3) lui rend sa taille normale, et Ajuster le plateau à la fenêtre lui fait remplir toute la fenêtre.</translation>
    </message>
    <message>
        <source>Type the first letters of a book&apos;s name to move to it, and press Enter to click it. Options &gt; Speak reads out the next book to find, Sounds plays a sound for each right and wrong book, and High Contrast shows white names on black buttons. The game remembers these options.</source>
        <translation>Tape les premières lettres du nom d’un livre pour aller jusqu’à lui, puis appuie sur Entrée pour cliquer dessus. Options &gt; Lire à voix haute annonce le prochain livre à trouver, Sons joue un son pour chaque bon et chaque mauvais livre, et Contraste élevé affiche des noms blancs sur des boutons noirs. Le jeu retient ces options.</translation>
    </message>
    <message>
        <source>Learn &gt; Calls trains where each book stands. Where Is It? names a book and you click its place on a board whose names are hidden; Before and After asks for the books on either side of the one named; Next Book asks for the book that follows. Each call has its own clock, and Take Turns lets several players answer call by call.</source>
        <translation>Apprendre &gt; Questions t’apprend où se trouve chaque livre. Où est-il ? nomme un livre et tu cliques sur sa place, sur un plateau dont les noms sont cachés ; Avant et après demande les livres de part et d’autre de celui qui est nommé ; Livre suivant demande le livre qui vient après. Chaque question a sa propre horloge, et Chacun son tour permet à plusieurs joueurs de répondre, une question chacun.</translation>
    </message>
</context>
<context>
    <name>JoinClassDialog</name>
    <message>
        <source>Join a Class</source>
        <translation>Rejoindre une classe</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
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
        <translation>Ce n&apos;est pas le code de cette classe.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection: the class database is not running there.</source>
        <translation>Le serveur %1 a refusé la connexion&#xa0;: la base de données de la classe n&apos;y tourne pas.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n seconds.</source>
        <translation>
            <numerusform>Le serveur %1 n&apos;a pas répondu en %n seconde.</numerusform>
            <numerusform>Le serveur %1 n&apos;a pas répondu en %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s name %1 is not known on this network.</source>
        <translation>Le nom du serveur %1 n&apos;est pas connu sur ce réseau.</translation>
    </message>
    <message>
        <source>The class database on %1 does not know this class.</source>
        <translation>La base de données de classes sur %1 ne connaît pas cette classe.</translation>
    </message>
    <message>
        <source>The class could not be reached at %1: %2</source>
        <translation>La classe n&apos;a pas pu être jointe sur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The address is not a class&apos;s address: paste the whole line after &quot;Address:&quot; as your teacher gave it.</source>
        <translation>Ce n&apos;est pas l&apos;adresse d&apos;une classe&#xa0;: colle la ligne entière qui suit «&#xa0;Address:&#xa0;», telle que ton enseignant te l&apos;a donnée.</translation>
    </message>
    <message>
        <source>The code is missing: type the code your teacher gave you.</source>
        <translation>Le code manque&#xa0;: tape le code que ton enseignant t&apos;a donné.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connexion à %1...</translation>
    </message>
    <message>
        <source>Joining the class</source>
        <translation>Connexion à la classe</translation>
    </message>
    <message>
        <source>Class %1: pick your name.</source>
        <translation>Classe %1&#xa0;: choisis ton nom.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>This language does not offer the Bible being played, so the board changes to its Protestant Bible. A game is being played. Change the language and reset the board?</source>
        <translation>Cette langue ne propose pas la Bible en jeu : le plateau passe à sa Bible protestante. Une partie est en cours. Changer de langue et réinitialiser le plateau ?</translation>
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
        <translation>Tes points faibles se calculent d&apos;après les parties que tu termines. Termine d&apos;abord une partie ou un exercice, puis entraîne-toi dessus.</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>Changing the player&apos;s class</source>
        <translation>Changement de la classe du joueur</translation>
    </message>
    <message>
        <source>Keeping a game to send to the class</source>
        <translation>Mise de côté d&apos;une partie à envoyer à la classe</translation>
    </message>
    <message>
        <source>Reading the games waiting to be sent</source>
        <translation>Lecture des parties en attente d&apos;envoi</translation>
    </message>
    <message>
        <source>A waiting game&apos;s clicks are damaged.</source>
        <translation>Les clics d&apos;une partie en attente sont endommagés.</translation>
    </message>
    <message>
        <source>A waiting game is damaged.</source>
        <translation>Une partie en attente est endommagée.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Loading a picture</source>
        <translation>Le chargement d&apos;une image</translation>
    </message>
    <message>
        <source>The picture file is cut short.</source>
        <translation>Le fichier image est tronqué.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>L&apos;image ne peut pas être lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>PlayerMenu</name>
    <message>
        <source>Pl&amp;ayer</source>
        <translation>&amp;Joueur</translation>
    </message>
    <message>
        <source>&amp;New Player...</source>
        <translation>&amp;Nouveau joueur...</translation>
    </message>
    <message>
        <source>&amp;Rename Player...</source>
        <translation>&amp;Renommer le joueur...</translation>
    </message>
    <message>
        <source>Re&amp;move Player...</source>
        <translation>&amp;Supprimer le joueur...</translation>
    </message>
</context>
<context>
    <name>PlayerNameDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Type the player&apos;s name.</source>
        <translation>Entre le nom du joueur.</translation>
    </message>
    <message>
        <source>There is a player called %1 already. Choose another name.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>Il y a déjà un joueur qui s&apos;appelle %1. Choisis un autre nom.</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nouveau joueur</translation>
    </message>
    <message>
        <source>Rename Player</source>
        <translation>Renommer le joueur</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>Le dernier joueur ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Remove %1 and forget their games?</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Supprimer %1 et oublier ses parties&#xa0;?</translation>
    </message>
    <message>
        <source>A name cannot hold a control character, such as a tab or a line break.</source>
        <translation>Un nom ne peut pas contenir de caractère de contrôle, comme une tabulation ou un saut de ligne.</translation>
    </message>
    <message>
        <source>A name cannot hold a character that turns the direction of the text, which would show it in another order.</source>
        <translation>Un nom ne peut pas contenir de caractère qui change le sens du texte&#xa0;: il s&apos;afficherait dans un autre ordre.</translation>
    </message>
    <message>
        <source>This name shows nothing: type at least one letter, digit or sign.</source>
        <translation>Ce nom n&apos;affiche rien&#xa0;: tape au moins une lettre, un chiffre ou un signe.</translation>
    </message>
    <message>
        <source>%1 was removed in another copy of Quillery, so this game is not kept in any history.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 a été supprimé dans une autre copie de Quillery&#xa0;: cette partie n&apos;est donc gardée dans aucun historique.</translation>
    </message>
    <message>
        <source>Removing %1 and their games...</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Suppression de %1 et de ses parties…</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Quillery: %1</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Quillery&#xa0;: %1</translation>
    </message>
    <message>
        <source>Quillery: %1 practising %2</source>
        <extracomment>%1 is the player&apos;s name, %2 the section or books practised.</extracomment>
        <translation>Quillery&#xa0;: %1, exercice «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>whole game</source>
        <translation>partie complète</translation>
    </message>
    <message>
        <source>section drill</source>
        <translation>exercice de section</translation>
    </message>
    <message>
        <source>weak-spot drill</source>
        <translation>exercice sur les points faibles</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Best whole game (s)</source>
        <translation>Meilleure partie complète (s)</translation>
    </message>
    <message>
        <source>Wrong clicks in the last 5</source>
        <translation>Mauvais clics sur les 5 derniers</translation>
    </message>
    <message>
        <source>Sections due today</source>
        <translation>Sections à revoir aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Weakest section</source>
        <translation>Section la plus faible</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>Mauvais clics</translation>
    </message>
    <message>
        <source>Protestant</source>
        <translation>Protestante</translation>
    </message>
    <message>
        <source>Protestant, Luther&apos;s order</source>
        <translation>Protestante, ordre de Luther</translation>
    </message>
    <message>
        <source>Catholic</source>
        <translation>Catholique</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>Orthodoxe</translation>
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
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Sections: last practised, best time, wrong clicks in the last five games and drills, and when each is due</source>
        <translation>Sections&#xa0;: dernier entraînement, meilleur temps, mauvais clics lors des cinq dernières parties et exercices, et quand revoir chacune</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>Dernier entraînement</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Wrong clicks in the last five</source>
        <translation>Mauvais clics sur les cinq derniers</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>À revoir</translation>
    </message>
    <message>
        <source>Wrong clicks while a book of the section was due, in your last five games and drills</source>
        <translation>Mauvais clics pendant qu&apos;un livre de la section était attendu, lors de tes cinq dernières parties et exercices</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>S&apos;entraîner</translation>
    </message>
    <message>
        <source>Practise %1</source>
        <translation>S&apos;entraîner&#xa0;: %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>pas jouée</translation>
    </message>
    <message>
        <source>Holding it back most:</source>
        <translation>Ce qui la freine le plus&#xa0;:</translation>
    </message>
    <message>
        <source>Chance of a game with no wrong click today: %1 %</source>
        <extracomment>%1 is a whole number of per cent, as &quot;34&quot;.</extracomment>
        <translation>Chance d&apos;une partie sans aucun clic erroné aujourd&apos;hui&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Holding it back most: %1</source>
        <extracomment>%1 lists the steps, as &quot;Micah to Nahum and Ruth to 1 Samuel&quot;.</extracomment>
        <translation>Ce qui la freine le plus&#xa0;: %1</translation>
    </message>
    <message>
        <source>Progress: %1</source>
        <extracomment>The title of a pupil&apos;s progress as the teacher sees it: %1 names the class and the pupil.</extracomment>
        <translation>Progrès&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>Times by date</source>
        <translation>Temps par date</translation>
    </message>
    <message>
        <source>Drill of %1, %2: %3</source>
        <translation>Exercice «&#xa0;%1&#xa0;», %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Whole game, %1: %2</source>
        <translation>Partie complète, %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No whole game stored yet.</source>
        <translation>Aucune partie complète enregistrée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Whole games: %1; best %2.</source>
        <translation>Parties complètes&#xa0;: %1&#xa0;; meilleur temps %2.</translation>
    </message>
    <message>
        <source> No drill of %1 yet.</source>
        <translation> Pas encore d&apos;exercice «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source> Drills of %1: %2; best %3.</source>
        <translation> Exercices «&#xa0;%1&#xa0;»&#xa0;: %2&#xa0;; meilleur temps %3.</translation>
    </message>
    <message>
        <source>Finish a game to see your times by date.</source>
        <translation>Termine une partie pour voir tes temps par date.</translation>
    </message>
    <message>
        <source>No whole game yet, and no drill of %1: finish one to see your times by date.</source>
        <translation>Aucune partie complète ni aucun exercice «&#xa0;%1&#xa0;» pour l&apos;instant&#xa0;: termine une partie ou un exercice pour voir tes temps par date.</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>Whole games</source>
        <translation>Parties complètes</translation>
    </message>
    <message>
        <source>Best so far</source>
        <translation>Meilleur temps jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Drills of %1</source>
        <translation>Exercices «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Review: %1, %2</source>
        <extracomment>The window&apos;s title: the date a game was finished, and its time.</extracomment>
        <translation>Bilan&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Review: Practice of %1, %2, %3</source>
        <translation>Bilan&#xa0;: exercice «&#xa0;%1&#xa0;», %2, %3</translation>
    </message>
    <message>
        <source>Finish a game to see how it went.</source>
        <translation>Termine une partie pour voir comment elle s&apos;est passée.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n wrong click(s). %3</source>
        <extracomment>%1 is the date, %2 the time, %3 how the time compares with earlier games.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %2, %n mauvais clic. %3</numerusform>
            <numerusform>%1&#xa0;: %2, %n mauvais clics. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Practice of %1, %2: %3, %n wrong click(s). %4</source>
        <extracomment>%1 is the part of the Bible the drill played, %2 the date, %3 the time, %4 how it compares.</extracomment>
        <translation>
            <numerusform>Exercice «&#xa0;%1&#xa0;», %2&#xa0;: %3, %n mauvais clic. %4</numerusform>
            <numerusform>Exercice «&#xa0;%1&#xa0;», %2&#xa0;: %3, %n mauvais clics. %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Sections of this game</source>
        <translation>Sections de cette partie</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>Mauvais clics</translation>
    </message>
    <message>
        <source>Your best</source>
        <translation>Ton meilleur</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Your best for %1 in this drill and the games and drills before it.</source>
        <translation>Ton meilleur temps pour «&#xa0;%1&#xa0;» dans cet exercice et les parties et exercices précédents.</translation>
    </message>
    <message>
        <source>Why these books</source>
        <translation>Pourquoi ces livres</translation>
    </message>
    <message>
        <source>Your best and your usual time here are of these books in this drill and the games and drills before it.</source>
        <translation>Ici, ton meilleur temps et ton temps habituel portent sur ces livres, dans cet exercice et les parties et exercices précédents.</translation>
    </message>
    <message>
        <source>Mix-ups in this game</source>
        <translation>Confusions dans cette partie</translation>
    </message>
    <message>
        <source>No wrong clicks in this game.</source>
        <translation>Aucun mauvais clic dans cette partie.</translation>
    </message>
    <message>
        <source>Your most frequent mix-ups in the last 20 games</source>
        <translation>Tes confusions les plus fréquentes lors des 20 dernières parties</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Aucune.</translation>
    </message>
    <message>
        <source>The slowest steps of this game</source>
        <translation>Les étapes les plus lentes de cette partie</translation>
    </message>
    <message>
        <source>Your best here is of this section in every game and drill so far; your usual time is of your drills of it.</source>
        <translation>Ici, ton meilleur temps porte sur cette section dans toutes tes parties et tous tes exercices jusqu’ici ; ton temps habituel, sur tes exercices de cette section.</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Chart of the game</source>
        <translation>Graphique de la partie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a book, %2 the seconds it took to find.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2; wrong clicks: %3</source>
        <extracomment>%1 is a book, %2 the seconds it took to find, %3 the books clicked wrongly while it was due.</extracomment>
        <translation>%1&#xa0;: %2&#xa0;; mauvais clics&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>ReviewHistory</name>
    <message>
        <source>Review History</source>
        <translation>Historique des parties</translation>
    </message>
    <message>
        <source>Finished games, newest first</source>
        <translation>Parties terminées, les plus récentes d&apos;abord</translation>
    </message>
    <message>
        <source>No game is stored yet. Finish a game to see it here.</source>
        <translation>Aucune partie n&apos;est encore enregistrée. Termine une partie pour la voir ici.</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Voir le bilan</translation>
    </message>
    <message>
        <source>This game is no longer stored: its player was removed in another copy of Quillery. The list now shows the games that are.</source>
        <translation>Cette partie n&apos;est plus enregistrée&#xa0;: son joueur a été supprimé dans une autre copie de Quillery. La liste montre maintenant les parties qui restent.</translation>
    </message>
</context>
<context>
    <name>RoundReview</name>
    <message>
        <source>Review of a Round</source>
        <translation>Bilan d’une manche</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Book called</source>
        <translation>Livre demandé</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>This round is no longer stored: its player was removed.</source>
        <translation>Cette manche n’est plus enregistrée&#xa0;: son joueur a été supprimé.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n calls right, in %4 seconds.</source>
        <translation>
            <numerusform>%1 (%2)&#xa0;: %3 sur %n question juste, en %4 secondes.</numerusform>
            <numerusform>%1 (%2)&#xa0;: %3 sur %n questions justes, en %4 secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Temps écoulé</translation>
    </message>
    <message numerus="yes">
        <source>Found after %n wrong place(s)</source>
        <translation>
            <numerusform>Trouvé après %n mauvaise place</numerusform>
            <numerusform>Trouvé après %n mauvaises places</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Right, among the slowest</source>
        <translation>Juste, parmi les plus lentes</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>Nothing is due today.</source>
        <translation>Rien à revoir aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>All ten sections are due today.</source>
        <translation>Les dix sections sont à revoir aujourd&apos;hui.</translation>
    </message>
    <message numerus="yes">
        <source>%n more section(s)</source>
        <translation>
            <numerusform>%n autre section</numerusform>
            <numerusform>%n autres sections</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is due today.</source>
        <extracomment>%1 names the sections due today; %n counts them.</extracomment>
        <translation>
            <numerusform>À revoir aujourd&apos;hui&#xa0;: %1.</numerusform>
            <numerusform>À revoir aujourd&apos;hui&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>due</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>dans %n jour</numerusform>
            <numerusform>dans %n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>Opening the score file</source>
        <translation>L&apos;ouverture du fichier des scores</translation>
    </message>
    <message>
        <source>The score file has no table highscores.</source>
        <translation>Le fichier des scores n&apos;a pas de table highscores.</translation>
    </message>
    <message>
        <source>The table highscores has no field %1.</source>
        <translation>La table highscores n&apos;a pas de champ %1.</translation>
    </message>
    <message>
        <source>The score file is empty.</source>
        <translation>Le fichier des scores est vide.</translation>
    </message>
    <message>
        <source>The score file is read-only.</source>
        <translation>Le fichier des scores est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder of the score file is read-only, so no score can be stored in it.</source>
        <translation>Le dossier du fichier des scores est en lecture seule&#xa0;: aucun score ne peut y être enregistré.</translation>
    </message>
    <message>
        <source>Making the data folder</source>
        <translation>La création du dossier de données</translation>
    </message>
    <message>
        <source>The data folder cannot be made, so no score can be stored.</source>
        <translation>Le dossier de données ne peut pas être créé : aucun score ne peut être enregistré.</translation>
    </message>
    <message>
        <source>Opening the data folder</source>
        <translation>L&apos;ouverture du dossier de données</translation>
    </message>
    <message>
        <source>The data folder is read-only, so no score can be stored in it.</source>
        <translation>Le dossier de données est en lecture seule : aucun score ne peut y être enregistré.</translation>
    </message>
    <message>
        <source>Moving aside the journal of an earlier score file</source>
        <translation>La mise à l&apos;écart du journal d&apos;un ancien fichier des scores</translation>
    </message>
    <message>
        <source>It would be played back into the new score file.</source>
        <translation>Il serait rejoué dans le nouveau fichier des scores.</translation>
    </message>
    <message>
        <source>Copying the empty score file</source>
        <translation>La copie du fichier des scores vide</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Creating the table %1</source>
        <extracomment>%1 is the name of a table of high scores in the score file.</extracomment>
        <translation>La création de la table %1</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>Law</source>
        <translation>Pentateuque</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Livres historiques</translation>
    </message>
    <message>
        <source>After the Exile</source>
        <translation>Après l&apos;exil</translation>
    </message>
    <message>
        <source>Poetry and Wisdom</source>
        <translation>Livres poétiques et sapientiaux</translation>
    </message>
    <message>
        <source>Major Prophets</source>
        <translation>Grands prophètes</translation>
    </message>
    <message>
        <source>Minor Prophets</source>
        <translation>Petits prophètes</translation>
    </message>
    <message>
        <source>Gospels and Acts</source>
        <translation>Évangiles et Actes</translation>
    </message>
    <message>
        <source>Paul&apos;s Letters</source>
        <translation>Épîtres de Paul</translation>
    </message>
    <message>
        <source>Other Letters</source>
        <translation>Épîtres générales</translation>
    </message>
    <message>
        <source>Revelation</source>
        <translation>Apocalypse</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your choices cannot be remembered: the settings file %1 cannot be written. The game goes on with them until you close it.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Tes choix ne peuvent pas être mémorisés&#xa0;: le fichier de réglages %1 ne peut pas être écrit. Le jeu les garde jusqu&apos;à ce que tu le fermes.</translation>
    </message>
</context>
<context>
    <name>TakeTurns</name>
    <message>
        <source>Take Turns</source>
        <translation>Chacun son tour</translation>
    </message>
    <message>
        <source>Choose two to six players. They answer the calls in turn, in the order of the list.</source>
        <translation>Choisis de deux à six joueurs. Ils répondent aux questions chacun son tour, dans l’ordre de la liste.</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Joueurs :</translation>
    </message>
    <message>
        <source>&amp;Calls:</source>
        <translation>&amp;Questions :</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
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
        <translation>Mise à jour de l&apos;historique des parties…</translation>
    </message>
</context>
<context>
    <name>WeakSpots</name>
    <message>
        <source>%1 took you %2 to find on average</source>
        <translation>il t&apos;a fallu en moyenne %2 pour trouver %1</translation>
    </message>
    <message>
        <source>when %1 was due, you clicked a wrong book once</source>
        <translation>quand il fallait trouver %1, tu as cliqué une fois sur un mauvais livre</translation>
    </message>
    <message>
        <source>when %1 was due, you clicked a wrong book %2 times</source>
        <translation>quand il fallait trouver %1, tu as cliqué %2 fois sur un mauvais livre</translation>
    </message>
    <message numerus="yes">
        <source>Chosen from your last %n game(s) and drills: %1.</source>
        <extracomment>%1 lists why the books were chosen; %n counts the games and drills they were chosen from.</extracomment>
        <translation>
            <numerusform>Livres choisis d&apos;après %n partie ou exercice&#xa0;: %1.</numerusform>
            <numerusform>Livres choisis d&apos;après tes %n dernières parties et exercices&#xa0;: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZoomActions</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Fit Board to Window</source>
        <translation>A&amp;juster le plateau à la fenêtre</translation>
    </message>
</context>
</TS>
