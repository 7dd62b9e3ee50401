<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccessOptions</name>
    <message>
        <source>No speech service was found on this computer. Speak needs speech-dispatcher with a voice installed.</source>
        <translation>这台电脑上没有找到语音服务。朗读需要安装了语音的 speech-dispatcher。</translation>
    </message>
    <message>
        <source>Find %1</source>
        <extracomment>Spoken at the start of a game: the first book to find.</extracomment>
        <translation>请找%1</translation>
    </message>
    <message>
        <source>%1 complete. %2</source>
        <extracomment>Spoken after the last book of a section: the section&apos;s name, then the next book.</extracomment>
        <translation>%1完成。%2</translation>
    </message>
    <message>
        <source>%1, not yet</source>
        <extracomment>Spoken after a click on a book that is not due yet.</extracomment>
        <translation>%1，还没到</translation>
    </message>
    <message>
        <source>Finished in %1.</source>
        <extracomment>Spoken when the last book is found: the game&apos;s time (&quot;1 minute 5 seconds&quot;).</extracomment>
        <translation>用时%1完成。</translation>
    </message>
</context>
<context>
    <name>AllPlayers</name>
    <message>
        <source>All Players</source>
        <translation>所有玩家</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>已玩局数</translation>
    </message>
    <message>
        <source>Best whole game</source>
        <translation>完整游戏最好成绩</translation>
    </message>
    <message>
        <source>Wrong clicks, last 5</source>
        <translation>点错次数，最近5局</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>今天该练习</translation>
    </message>
    <message>
        <source>Weakest section</source>
        <translation>最薄弱的分类</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>players.csv</source>
        <translation>玩家.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>The players could not be written to %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 what went wrong.</extracomment>
        <translation>无法将玩家写入 %1：%2</translation>
    </message>
    <message>
        <source>Exporting every player&apos;s games...</source>
        <translation>正在导出所有玩家的游戏……</translation>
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
        <translation>%2 题中 %1 题</translation>
    </message>
    <message>
        <source>Best Rounds</source>
        <translation>最佳轮次</translation>
    </message>
    <message>
        <source>&amp;Calls:</source>
        <translation>问答(&amp;C)：</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>答对</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>&amp;Review Round...</source>
        <translation>回顾这一轮(&amp;R)...</translation>
    </message>
    <message>
        <source>No round of %1 is stored yet for this player and Bible. Play one from Learn &gt; Calls.</source>
        <translation>这位玩家在这本圣经下还没有保存过“%1”的轮次。请从“学习 &gt; 问答”玩一轮。</translation>
    </message>
</context>
<context>
    <name>BibleMenu</name>
    <message>
        <source>&amp;Bible</source>
        <translation>圣经(&amp;B)</translation>
    </message>
    <message>
        <source>Protestant (66 books)</source>
        <translation>新教（66 卷）</translation>
    </message>
    <message>
        <source>Protestant, Luther&apos;s order (66 books)</source>
        <translation>新教，路德顺序（66 卷）</translation>
    </message>
    <message>
        <source>Catholic (73 books)</source>
        <translation>天主教（73 卷）</translation>
    </message>
    <message>
        <source>Orthodox (76 books)</source>
        <translation>东正教（76 卷）</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>A game is being played. Change the Bible and reset the board?</source>
        <translation>游戏正在进行。要更换圣经并重置游戏板吗？</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Game time</source>
        <translation>游戏时间</translation>
    </message>
    <message>
        <source>Place %1</source>
        <extracomment>A book button whose caption is hidden, named by its place on the board.</extracomment>
        <translation>第%1个位置</translation>
    </message>
</context>
<context>
    <name>BookFile</name>
    <message>
        <source>Reading a book text</source>
        <translation>读取书卷文本</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>The file cannot be read: it is a folder.</source>
        <translation>无法读取文件：这是一个文件夹。</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>The file cannot be read: it is not a regular file.</source>
        <translation>无法读取文件：它不是普通文件。</translation>
    </message>
    <message>
        <source>The text is damaged: it is larger than %1 KB.</source>
        <extracomment>%1 is the largest size of a book text, in kilobytes.</extracomment>
        <translation>文本已损坏：文件大于 %1 KB。</translation>
    </message>
</context>
<context>
    <name>BookLink</name>
    <message>
        <source>Opens the text of %1</source>
        <translation>打开%1的介绍</translation>
    </message>
</context>
<context>
    <name>Calls</name>
    <message>
        <source>Where Is It?</source>
        <translation>它在哪里？</translation>
    </message>
    <message>
        <source>Before and After</source>
        <translation>前后书卷</translation>
    </message>
    <message>
        <source>Next Book</source>
        <translation>下一卷书</translation>
    </message>
</context>
<context>
    <name>CallsMenu</name>
    <message>
        <source>&amp;Calls</source>
        <translation>问答(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Where Is It?</source>
        <translation>它在哪里？(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Before and After</source>
        <translation>前后书卷(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next Book</source>
        <translation>下一卷书(&amp;N)</translation>
    </message>
    <message>
        <source>Next Book&apos;s T&amp;ime</source>
        <translation>“下一卷书”的时间(&amp;I)</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A choice of the time Next Book gives each call.</extracomment>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Take &amp;Turns...</source>
        <translation>轮流(&amp;T)...</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>A game is being played. Start the calls and reset the board?</source>
        <translation>游戏正在进行。要开始问答并重置游戏板吗？</translation>
    </message>
    <message>
        <source>Taking turns needs two players or more. Add them under Learn &gt; Player &gt; New Player.</source>
        <translation>轮流需要至少两位玩家。请在“学习 &gt; 玩家 &gt; 新建玩家”中添加。</translation>
    </message>
    <message>
        <source>Best &amp;Rounds...</source>
        <translation>最佳轮次(&amp;R)...</translation>
    </message>
</context>
<context>
    <name>CallsPlay</name>
    <message>
        <source>Where is %1?</source>
        <extracomment>A call of Where Is It?: the player clicks the place of the book.</extracomment>
        <translation>%1在哪里？</translation>
    </message>
    <message>
        <source>Before and after %1</source>
        <extracomment>A call of Before and After: the player clicks the book before it, then the book after it.</extracomment>
        <translation>%1的前一卷和后一卷</translation>
    </message>
    <message>
        <source>What comes after %1?</source>
        <extracomment>A call of Next Book: the player clicks the book that follows it.</extracomment>
        <translation>%1的下一卷是什么？</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Under the clock while several players take turns: %1 is the player&apos;s name.</extracomment>
        <translation>轮到%1</translation>
    </message>
    <message>
        <source>Quillery: %1&apos;s turn</source>
        <extracomment>The window&apos;s title while several players take turns: %1 is the player&apos;s name.</extracomment>
        <translation>Quillery：轮到%1</translation>
    </message>
</context>
<context>
    <name>CallsTable</name>
    <message>
        <source>Call</source>
        <translation>题目</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>right</source>
        <translation>对</translation>
    </message>
    <message>
        <source>too late</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>错</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>The score of a round of calls: %1 calls right of %2.</extracomment>
        <translation>%2题中答对%1题</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A player&apos;s score beside the others&apos; after turns: %1 is the name, %2 the score.</extracomment>
        <translation>%1：%2。</translation>
    </message>
</context>
<context>
    <name>ClassDb</name>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>与服务器的连接已断开。</translation>
    </message>
    <message>
        <source>a name is blank</source>
        <translation>有一个名字是空的</translation>
    </message>
    <message numerus="yes">
        <source>a name is longer than %n characters</source>
        <translation>
            <numerusform>有一个名字超过 %n 个字符</numerusform>
        </translation>
    </message>
    <message>
        <source>a name holds a control or format character</source>
        <translation>有一个名字含有控制字符或格式字符</translation>
    </message>
    <message>
        <source>a name holds markup (&lt;, &gt; or &amp;)</source>
        <translation>有一个名字含有标记符号（&lt;、&gt; 或 &amp;）</translation>
    </message>
    <message>
        <source>The pupils&apos; file must begin with the line &quot;name&quot;.</source>
        <translation>学生名单文件必须以“name”这一行开头。</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is there twice</source>
        <translation>名字“%1”出现了两次</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>No pupil was added, because of these lines of the pupils&apos; file:</source>
        <translation>由于学生名单文件中的以下几行，没有添加任何学生：</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is missing.</source>
        <translation>班级数据表已损坏：缺少版本号。</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is not one number.</source>
        <translation>班级数据表已损坏：版本号不是单个数字。</translation>
    </message>
    <message>
        <source>The class tables have version %1, made by a later build of Quillery; this one knows version %2.</source>
        <translation>班级数据表的版本是 %1，由更新的 Quillery 创建；此版本只认识版本 %2。</translation>
    </message>
    <message>
        <source>The class tables are damaged: their version is %1.</source>
        <translation>班级数据表已损坏：版本号为 %1。</translation>
    </message>
    <message>
        <source>The class tables are damaged: a role of a class is named &quot;%1&quot;.</source>
        <translation>班级数据表已损坏：某个班级的角色名为“%1”。</translation>
    </message>
    <message>
        <source>The class tables are damaged: a code is not one that Quillery makes.</source>
        <translation>班级数据表已损坏：有一个代码不是 Quillery 生成的。</translation>
    </message>
    <message>
        <source>The class&apos;s name is refused: %1.</source>
        <translation>班级名称不被接受：%1。</translation>
    </message>
    <message>
        <source>This connection belongs to no class.</source>
        <translation>此连接不属于任何班级。</translation>
    </message>
    <message>
        <source>its clicks are not a game&apos;s.</source>
        <translation>其点击记录不是一局游戏的记录。</translation>
    </message>
    <message>
        <source>its books are not of its Bible.</source>
        <translation>其书卷不属于该局的圣经。</translation>
    </message>
    <message>
        <source>The class database is damaged: the game finished at %1: %2</source>
        <extracomment>%1 is a pupil&apos;s game&apos;s finish, %2 what is wrong with it.</extracomment>
        <translation>班级数据库已损坏：于 %1 结束的那局游戏：%2</translation>
    </message>
    <message>
        <source>Reading a pupil&apos;s games</source>
        <translation>读取学生的游戏</translation>
    </message>
    <message>
        <source>The pupil has no game %1.</source>
        <translation>该学生没有第 %1 局游戏。</translation>
    </message>
    <message>
        <source>The class database was made by an earlier build of Quillery: the teacher brings it up to date by running quillery --create-class again.</source>
        <translation>班级数据库是由较早版本的 Quillery 创建的：请老师再次运行 quillery --create-class 将其更新。</translation>
    </message>
    <message>
        <source>The class database is damaged: its version cannot be read (%1).</source>
        <translation>班级数据库已损坏：无法读取其版本（%1）。</translation>
    </message>
    <message>
        <source>The class database is damaged: its version is not one number.</source>
        <translation>班级数据库已损坏：其版本不是单个数字。</translation>
    </message>
    <message>
        <source>The class database has version %1, made by a later build of Quillery; this one knows version %2. Install the later build on this computer.</source>
        <translation>班级数据库的版本是 %1，由较新版本的 Quillery 创建；此版本只认识版本 %2。请在这台电脑上安装较新的版本。</translation>
    </message>
    <message>
        <source>The class database is damaged: the table %1 is missing.</source>
        <extracomment>%1 is a table of the class database, as quillery.games.</extracomment>
        <translation>班级数据库已损坏：缺少表 %1。</translation>
    </message>
    <message>
        <source>The class database is damaged: the table %1 lacks columns that Quillery needs.</source>
        <translation>班级数据库已损坏：表 %1 缺少 Quillery 所需的列。</translation>
    </message>
</context>
<context>
    <name>ClassMenu</name>
    <message>
        <source>&amp;Join a Class...</source>
        <translation>加入班级(&amp;J)...</translation>
    </message>
    <message>
        <source>&amp;Leave Class</source>
        <translation>退出班级(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Class %1: %2</source>
        <extracomment>The class item of a pupil: the class&apos;s name and the pupil&apos;s.</extracomment>
        <translation>班级 %1：%2(&amp;C)</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Class %1: %n game(s) waiting to be sent</source>
        <translation>
            <numerusform>班级 %1：%n 局游戏等待发送(&amp;C)</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave the class %1? Your games stay on this computer.</source>
        <translation>要退出班级 %1 吗？你的游戏记录仍保留在这台电脑上。</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) not yet sent will not reach the class.</source>
        <translation>
            <numerusform>尚未发送的 %n 局游戏将不会送到班级。</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave Class</source>
        <translation>退出班级</translation>
    </message>
    <message>
        <source>Class Pro&amp;gress...</source>
        <translation>班级进度(&amp;G)...</translation>
    </message>
    <message>
        <source>Not sent yet: %1</source>
        <extracomment>The class item&apos;s tool tip while games wait: %1 what the last try to send them met.</extracomment>
        <translation>尚未发送：%1</translation>
    </message>
</context>
<context>
    <name>ClassProgress</name>
    <message>
        <source>Reading the class</source>
        <translation>读取班级</translation>
    </message>
    <message>
        <source>Class Progress</source>
        <translation>班级进度</translation>
    </message>
    <message>
        <source>%1 failed on %2: %3</source>
        <translation>%1 在 %2 上失败：%3</translation>
    </message>
    <message>
        <source>Password of %1:</source>
        <translation>%1 的密码：</translation>
    </message>
    <message>
        <source>The class database&apos;s connection of your teacher&apos;s account (host=... dbname=... user=...):</source>
        <translation>用你的教师账户连接班级数据库的连接信息（host=... dbname=... user=...）：</translation>
    </message>
    <message>
        <source>That is not a connection Quillery reads: give host=... dbname=... user=...</source>
        <translation>Quillery 无法识别这个连接：请写成 host=... dbname=... user=...</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>班级</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>学生</translation>
    </message>
    <message>
        <source>Games this week</source>
        <translation>本周游戏</translation>
    </message>
    <message>
        <source>Drills this week</source>
        <translation>本周练习</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>最佳时间</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>最常点错</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>最近一次</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>class.csv</source>
        <translation>班级.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The name of a pupil in a window&apos;s title: the class and the pupil.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Reading the class from %1...</source>
        <translation>正在从 %1 读取班级...</translation>
    </message>
    <message>
        <source>Flawless game</source>
        <translation>零失误一局</translation>
    </message>
    <message>
        <source>The chance of a game with no wrong click today, as the pupil&apos;s Progress shows it</source>
        <translation>今天一局不点错的概率，与学生的进度窗口所显示的相同</translation>
    </message>
    <message>
        <source>Reading the pupils&apos; games...</source>
        <translation>正在读取学生们的游戏...</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>进度(&amp;P)...</translation>
    </message>
    <message>
        <source>Review &amp;History...</source>
        <translation>回顾历史记录(&amp;H)...</translation>
    </message>
    <message>
        <source>Reading the pupils&apos; games</source>
        <translation>读取学生们的游戏</translation>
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
            <numerusform>把%2点成%1（%n 次）</numerusform>
        </translation>
    </message>
    <message>
        <source>The class has made no wrong click yet.</source>
        <translation>这个班级还没有点错过。</translation>
    </message>
    <message>
        <source>The class&apos;s most common mix-ups: %1</source>
        <translation>班级最常见的混淆：%1</translation>
    </message>
    <message>
        <source>Reading the games of %1...</source>
        <translation>正在读取 %1 的游戏...</translation>
    </message>
    <message>
        <source>Reading a pupil&apos;s games</source>
        <translation>读取学生的游戏</translation>
    </message>
    <message>
        <source>Review History: %1</source>
        <translation>回顾历史记录：%1</translation>
    </message>
</context>
<context>
    <name>ClassRead</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Class database</source>
        <translation>班级数据库</translation>
    </message>
</context>
<context>
    <name>ClassSender</name>
    <message>
        <source>The class&apos;s address is not one Quillery reads.</source>
        <translation>Quillery 无法识别班级地址。</translation>
    </message>
    <message>
        <source>Sending games to the class</source>
        <translation>向班级发送游戏</translation>
    </message>
    <message numerus="yes">
        <source>The class database refused %n game(s), which stay on this computer: %1</source>
        <extracomment>%1 is what the class database said of the last game it refused.</extracomment>
        <translation>
            <numerusform>班级数据库拒绝了 %n 局游戏，这些游戏仍保留在这台电脑上：%1</numerusform>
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
        <translation>要清除高分榜上的所有成绩吗？</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Learn the order of the books of the Bible.</source>
        <translation>学习圣经各卷书的顺序。</translation>
    </message>
    <message>
        <source>Make or upgrade a class in a class database, without a window.</source>
        <translation>不打开窗口，在班级数据库中创建或升级一个班级。</translation>
    </message>
    <message>
        <source>The class database&apos;s libpq connection string.</source>
        <translation>班级数据库的 libpq 连接字符串。</translation>
    </message>
    <message>
        <source>The class&apos;s name.</source>
        <translation>班级名称。</translation>
    </message>
    <message>
        <source>A CSV file of pupils&apos; names under the header line &quot;name&quot;.</source>
        <translation>在标题行“name”下列出学生名字的 CSV 文件。</translation>
    </message>
    <message>
        <source>Copyright 2026 The Quillery developers.
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it. There is NO WARRANTY.
</source>
        <extracomment>The licence line below the version of --version.</extracomment>
        <translation>Copyright 2026 Quillery 开发者。
许可证 GPL-3.0-or-later：GNU GPL 第 3 版或更高版本 &lt;https://gnu.org/licenses/gpl.html&gt;。
这是自由软件：你可以修改并重新发布它。不提供任何担保。
</translation>
    </message>
    <message>
        <source>--create-class needs --database and --name.</source>
        <translation>--create-class 需要 --database 和 --name。</translation>
    </message>
</context>
<context>
    <name>CreateClass</name>
    <message>
        <source>The database connection is not one Quillery reads: give host=... dbname=... and, if needed, port=... user=... sslmode=...</source>
        <translation>Quillery 无法识别这个数据库连接：请给出 host=... dbname=...，需要时再加上 port=... user=... sslmode=...</translation>
    </message>
    <message>
        <source>The pupils&apos; file %1 cannot be read: %2</source>
        <translation>无法读取学生名单文件 %1：%2</translation>
    </message>
    <message>
        <source>Making the class</source>
        <translation>创建班级</translation>
    </message>
    <message numerus="yes">
        <source>%n pupil(s) added.</source>
        <translation>
            <numerusform>已添加 %n 名学生。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed on %2: %3</source>
        <translation>%1 在 %2 上失败：%3</translation>
    </message>
</context>
<context>
    <name>Dao</name>
    <message>
        <source>Opening the score file</source>
        <translation>打开分数文件</translation>
    </message>
    <message>
        <source>Opening the score table</source>
        <translation>打开分数表</translation>
    </message>
    <message>
        <source>Reading the score table</source>
        <translation>读取分数表</translation>
    </message>
    <message>
        <source>Storing a score</source>
        <translation>保存分数</translation>
    </message>
    <message>
        <source>Deleting a score</source>
        <translation>删除分数</translation>
    </message>
    <message>
        <source>The score file is damaged: it holds the %1 %2, which the program never makes.</source>
        <translation>分数文件已损坏：其中有本程序从不创建的 %1 %2。</translation>
    </message>
    <message>
        <source>The score file is damaged: its schema entry %1 is not a table or an index.</source>
        <translation>分数文件已损坏：其模式条目 %1 既不是表也不是索引。</translation>
    </message>
    <message>
        <source>Qt SQL has no SQLite driver (QSQLITE).</source>
        <translation>Qt SQL 中没有 SQLite 驱动（QSQLITE）。</translation>
    </message>
    <message>
        <source>The SQLite driver gives no connection handle.</source>
        <translation>SQLite 驱动没有提供连接句柄。</translation>
    </message>
    <message>
        <source>The score file is read-only.</source>
        <translation>分数文件是只读的。</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>没有打开任何数据库。</translation>
    </message>
    <message>
        <source>Record set type %1 is not supported.</source>
        <translation>不支持记录集类型 %1。</translation>
    </message>
    <message>
        <source>Not a query of all fields of one table: %1</source>
        <translation>这不是查询单个表所有字段的语句：%1</translation>
    </message>
    <message>
        <source>The table has no field %1.</source>
        <translation>表中没有 %1 字段。</translation>
    </message>
    <message>
        <source>The field %1 of the new row holds no value.</source>
        <translation>新行的 %1 字段没有值。</translation>
    </message>
    <message>
        <source>There is no current row to read the field %1 from.</source>
        <translation>没有可以读取 %1 字段的当前行。</translation>
    </message>
    <message>
        <source>The field %1 of the current row holds no value (NULL).</source>
        <translation>当前行的 %1 字段没有值（NULL）。</translation>
    </message>
    <message>
        <source>The field %1 was set without a new row being begun.</source>
        <translation>还没有开始新行，就设置了 %1 字段。</translation>
    </message>
    <message>
        <source>No new row was begun.</source>
        <translation>没有开始新行。</translation>
    </message>
    <message>
        <source>There is no current row to delete.</source>
        <translation>没有可以删除的当前行。</translation>
    </message>
    <message>
        <source>The table has no field %1 to find the row by.</source>
        <translation>表中没有用来查找该行的 %1 字段。</translation>
    </message>
    <message>
        <source>The row with %1 %2 could not be deleted: it is still in the table.</source>
        <translation>无法删除 %1 为 %2 的行：它仍在表中。</translation>
    </message>
    <message>
        <source>The score file is damaged: %1</source>
        <translation>分数文件已损坏：%1</translation>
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
        <translation>今天没有到期的内容；下一步明天到期。玩一整局可以让每一步都保持熟练。</translation>
    </message>
    <message>
        <source>Nothing is due today; the next step falls due on %1. A whole game keeps every step fresh.</source>
        <translation>今天没有到期的内容；下一步在%1到期。玩一整局可以让每一步都保持熟练。</translation>
    </message>
</context>
<context>
    <name>Fatal</name>
    <message>
        <source>%1 failed.

File: %2
%3</source>
        <extracomment>%1 is what failed (&quot;Reading a book text&quot;), %2 the file&apos;s path, %3 why it failed.</extracomment>
        <translation>%1失败。

文件：%2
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
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>成绩(&amp;S)</translation>
    </message>
    <message>
        <source>Show HighScores</source>
        <translation>查看高分榜</translation>
    </message>
    <message>
        <source>Clear Scoreboard</source>
        <translation>清空高分榜</translation>
    </message>
    <message>
        <source>Show Book Info</source>
        <translation>显示书卷信息</translation>
    </message>
    <message>
        <source>Show Wrong Clicks</source>
        <translation>显示点错的书卷</translation>
    </message>
    <message>
        <source>&amp;Learn</source>
        <translation>学习(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Review Last Game</source>
        <translation>回顾上一局(&amp;R)</translation>
    </message>
    <message>
        <source>Review &amp;History...</source>
        <translation>回顾历史记录(&amp;H)...</translation>
    </message>
    <message>
        <source>Practise &amp;Section</source>
        <translation>分类练习(&amp;S)</translation>
    </message>
    <message>
        <source>Practise My &amp;Weak Spots</source>
        <translation>练习我的薄弱点(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>进度(&amp;P)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>玩法说明(&amp;H)</translation>
    </message>
    <message>
        <source>Quillery: practising %1</source>
        <translation>Quillery：正在练习%1</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>All Pla&amp;yers...</source>
        <translation>所有玩家(&amp;Y)...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>A game is being played. Start the practice and reset the board?</source>
        <translation>游戏正在进行。要开始练习并重置游戏板吗？</translation>
    </message>
    <message>
        <source>S&amp;peak</source>
        <translation>朗读(&amp;P)</translation>
    </message>
    <message>
        <source>Soun&amp;ds</source>
        <translation>声音(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>高对比度(&amp;H)</translation>
    </message>
    <message>
        <source>Practise What Is &amp;Due</source>
        <translation>练习到期的内容(&amp;D)</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Good score!</source>
        <translation>好成绩！</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>请输入你的名字：</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Scroll up</source>
        <translation>向上滚动</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>向下滚动</translation>
    </message>
</context>
<context>
    <name>GameFigures</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A part of the Bible, from its first book to its last.</extracomment>
        <translation>%1至%2</translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2: %2 comes %n book(s) later.</source>
        <extracomment>%1 is the book that was due, %2 the book clicked instead; %n counts the books between them.</extracomment>
        <translation>
            <numerusform>轮到%1时，你点了%2：%2排在它后面第%n卷。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2: %2 comes %n book(s) earlier.</source>
        <translation>
            <numerusform>轮到%1时，你点了%2：%2排在它前面第%n卷。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2 %3 times: %2 comes %n book(s) later.</source>
        <extracomment>%1 is the book that was due, %2 the book clicked instead, %3 how often; %n counts the books between them.</extracomment>
        <translation>
            <numerusform>轮到%1时，你点了%3次%2：%2排在它后面第%n卷。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When %1 was due, you clicked %2 %3 times: %2 comes %n book(s) earlier.</source>
        <translation>
            <numerusform>轮到%1时，你点了%3次%2：%2排在它前面第%n卷。</numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The step to the first book of a game, which starts at the Start key rather than at a book.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <extracomment>A step of a game: from one book to the next, and the seconds it took.</extracomment>
        <translation>从%1到%2：%3</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1分%2秒</translation>
    </message>
    <message>
        <source>Your best time so far</source>
        <translation>这是你目前的最好成绩</translation>
    </message>
    <message>
        <source>Level with your best (%1)</source>
        <translation>与你的最好成绩（%1）持平</translation>
    </message>
    <message>
        <source>%1 slower than your best (%2)</source>
        <translation>比你的最好成绩（%2）慢%1</translation>
    </message>
    <message numerus="yes">
        <source>%1; level with your usual time (%2), the middle of your last %n games.</source>
        <extracomment>%1 compares with the best time; then how the time compares with the middle of the last %n games (%2 is that time).</extracomment>
        <translation>
            <numerusform>%1；与你的平常成绩（%2）持平，平常成绩是你最近%n局成绩的中间值。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 slower than your usual time (%3), the middle of your last %n games.</source>
        <extracomment>%1 compares with the best time, %2 is how much slower than the usual time %3; %n counts the games.</extracomment>
        <translation>
            <numerusform>%1；比你的平常成绩（%3）慢%2，平常成绩是你最近%n局成绩的中间值。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2 faster than your usual time (%3), the middle of your last %n games.</source>
        <translation>
            <numerusform>%1；比你的平常成绩（%3）快%2，平常成绩是你最近%n局成绩的中间值。</numerusform>
        </translation>
    </message>
    <message>
        <source>The game has no clicks.</source>
        <translation>本局游戏没有任何点击。</translation>
    </message>
    <message>
        <source>Click %1 of the game lies before the click ahead of it (%2 s).</source>
        <translation>本局第%1次点击的时间早于前一次点击（%2秒）。</translation>
    </message>
    <message>
        <source>Click %1 of the game was due %2 where the game had no book due.</source>
        <translation>本局第%1次点击记录的是轮到%2，但当时游戏中没有轮到任何书卷。</translation>
    </message>
    <message>
        <source>Click %1 of the game was due %2 where the game had %3 due.</source>
        <translation>本局第%1次点击记录的是轮到%2，但当时游戏中轮到的是%3。</translation>
    </message>
    <message>
        <source>The game ends with %1 books of %2 found.</source>
        <translation>本局游戏结束时，%2卷书中找到了%1卷。</translation>
    </message>
    <message>
        <source>Click %1 of the game names a book outside 0 to %4 (due %2, clicked %3).</source>
        <extracomment>%4 is the last book&apos;s number, 65 of the 66 books.</extracomment>
        <translation>本局第%1次点击的书卷不在0至%4之内（应点：%2，点了：%3）。</translation>
    </message>
    <message>
        <source>Your best time so far.</source>
        <translation>这是你目前的最好成绩。</translation>
    </message>
    <message>
        <source>Level with your best (%1).</source>
        <translation>与你的最好成绩（%1）持平。</translation>
    </message>
    <message>
        <source>%1 slower than your best (%2).</source>
        <translation>比你的最好成绩（%2）慢%1。</translation>
    </message>
    <message>
        <source>Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. No wrong clicks.</source>
        <extracomment>%1 counts the books, %2 is the slowest section and %3 its time.</extracomment>
        <translation>找到这%1卷书各自所用的秒数，按分类着色。最慢的分类：%2，%3。没有点错。</translation>
    </message>
    <message>
        <source>Seconds to find each of the %1 books, coloured by section. Slowest section: %2, %3. Most wrong clicks: %4, %5.</source>
        <extracomment>%1 counts the books, %2 is the slowest section and %3 its time, %4 the section with the most wrong clicks and %5 their count.</extracomment>
        <translation>找到这%1卷书各自所用的秒数，按分类着色。最慢的分类：%2，%3。点错最多的分类：%4，%5次。</translation>
    </message>
</context>
<context>
    <name>GamePause</name>
    <message>
        <source>Res&amp;ume</source>
        <translation>继续(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>High Scores</source>
        <extracomment>The window&apos;s title after a finished game; %1 is its time, as the clock shows it.</extracomment>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>You completed the game in %1</source>
        <translation>你用%1完成了游戏</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <translation>第%1名：%2，%3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The title of the high scores of an order other than the Protestant 66, such as &quot;High Scores (Catholic)&quot;, short enough for its title bar.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Catholic</source>
        <translation>天主教</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>东正教</translation>
    </message>
    <message>
        <source>Luther</source>
        <translation>路德</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The form of a date (QLocale::toString pattern): German &quot;d. MMMM yyyy&quot;, Korean &quot;yyyy년 M월 d일&quot;.</extracomment>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>Storing a finished game</source>
        <translation>保存已完成的游戏</translation>
    </message>
    <message>
        <source>Reading the game history</source>
        <translation>读取游戏历史记录</translation>
    </message>
    <message>
        <source>The table %1 has the columns (%2) where (%3) belong.</source>
        <translation>表 %1 的列是（%2），应该是（%3）。</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>缺少 %1 表。</translation>
    </message>
    <message>
        <source>The column %1 of the table %2 is of type %3 where %4 belongs.</source>
        <translation>表 %2 的 %1 列是 %3 类型，应该是 %4 类型。</translation>
    </message>
    <message>
        <source>The table %1 is not STRICT.</source>
        <translation>表 %1 不是 STRICT 表。</translation>
    </message>
    <message>
        <source>The column id of the table games is not its key.</source>
        <translation>games 表的 id 列不是该表的键。</translation>
    </message>
    <message>
        <source>The history has the version %1, which no build writes.</source>
        <translation>历史记录的版本是 %1，没有任何程序版本会写出这个版本。</translation>
    </message>
    <message>
        <source>A game has the key %1, which is no positive number.</source>
        <translation>有一局游戏的键是 %1，它不是正数。</translation>
    </message>
    <message>
        <source>Game %1 is of kind %2, which this program does not know.</source>
        <translation>游戏 %1 的类型是 %2，本程序不认识这种类型。</translation>
    </message>
    <message>
        <source>Game %1 is a whole game of books %2 to %3.</source>
        <translation>游戏 %1 是书卷 %2 至 %3 的完整游戏。</translation>
    </message>
    <message>
        <source>Game %1 is not stored.</source>
        <translation>游戏 %1 没有保存。</translation>
    </message>
    <message>
        <source>Game %1 is damaged. %2</source>
        <translation>游戏 %1 已损坏。%2</translation>
    </message>
    <message>
        <source>Game %1 counts %2 wrong clicks, its clicks hold %3.</source>
        <translation>游戏 %1 记录点错%2次，但它的点击记录中有%3次。</translation>
    </message>
    <message>
        <source>Game %1 lasts %2 s, but its last click came at %3 s.</source>
        <translation>游戏 %1 用时%2秒，但它的最后一次点击在第%3秒。</translation>
    </message>
    <message>
        <source>The clicks of game %1 belong to no stored game.</source>
        <translation>游戏 %1 的点击记录不属于任何已保存的游戏。</translation>
    </message>
    <message>
        <source>Game %1 holds %2 s for %3, which its clicks do not make.</source>
        <translation>游戏 %1 记录%3用时%2秒，但从它的点击记录中算不出这个数。</translation>
    </message>
    <message>
        <source>The games table is damaged: the index of its books misses game %1.</source>
        <translation>games 表已损坏：其书卷索引中缺少游戏 %1。</translation>
    </message>
    <message>
        <source>The games table is damaged: game %1 comes after game %2 in a list that falls.</source>
        <translation>games 表已损坏：在一个降序列表中，游戏 %1 排在了游戏 %2 之后。</translation>
    </message>
    <message>
        <source>The file holds no game history.</source>
        <translation>文件中没有游戏历史记录。</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>读取玩家</translation>
    </message>
    <message>
        <source>Changing the players</source>
        <translation>更改玩家</translation>
    </message>
    <message>
        <source>The games table is damaged: game %1 is in its index but not in the table.</source>
        <translation>games 表已损坏：游戏 %1 在其索引中，但不在表中。</translation>
    </message>
    <message>
        <source>The players table is damaged: a player has the key %1 and the name &quot;%2&quot;.</source>
        <translation>players 表已损坏：有一个玩家的键是 %1，名字是“%2”。</translation>
    </message>
    <message>
        <source>The players table is damaged: it holds no player.</source>
        <translation>players 表已损坏：其中没有任何玩家。</translation>
    </message>
    <message>
        <source>Player %1 is not in the file.</source>
        <translation>文件中没有玩家 %1。</translation>
    </message>
    <message>
        <source>Game %1 plays books %2 to %3, which is no range of 0 to %4.</source>
        <extracomment>%4 is the last book&apos;s number of the game&apos;s Bible, 65 of the 66 books.</extracomment>
        <translation>游戏 %1 玩的是书卷 %2 至 %3，这不是0至%4之间的范围。</translation>
    </message>
    <message>
        <source>Upgrading the game history</source>
        <translation>升级游戏历史记录</translation>
    </message>
    <message>
        <source>The table %1 is damaged: a row refers to one that is not stored.</source>
        <translation>%1 表已损坏：有一行指向一条未保存的记录。</translation>
    </message>
    <message>
        <source>The schedule is damaged: section %1 is in box %2, practised on &quot;%3&quot;.</source>
        <extracomment>%1 is a section&apos;s number, %2 its box, %3 the day it was practised, as stored.</extracomment>
        <translation>复习计划已损坏：分类 %1 在第 %2 个盒子里，练习日期为“%3”。</translation>
    </message>
    <message>
        <source>Game %1 has a section time of %2, which no game has.</source>
        <translation>游戏 %1 的分类用时为 %2，但不可能有这样的游戏。</translation>
    </message>
    <message>
        <source>Game %1 has a best time of %2, which no game has.</source>
        <translation>游戏 %1 的最好成绩为 %2，但不可能有这样的游戏。</translation>
    </message>
    <message>
        <source>A row names a player or game that is not stored.</source>
        <translation>有一行指向未保存的玩家或游戏。</translation>
    </message>
    <message>
        <source>The table %1 is damaged: %2</source>
        <extracomment>%1 is a table of the score file, %2 what is wrong with it.</extracomment>
        <translation>表 %1 已损坏：%2</translation>
    </message>
    <message>
        <source>Game %1 has the finish %2, which no game has.</source>
        <translation>游戏 %1 的结束时间为 %2，但不可能有这样的游戏。</translation>
    </message>
    <message>
        <source>Game %1 has a time of %2, which no game has.</source>
        <translation>游戏 %1 的用时为 %2，但不可能有这样的游戏。</translation>
    </message>
    <message>
        <source>Game %1 has a count of wrong clicks of %2, which no game has.</source>
        <translation>游戏 %1 的点错次数为 %2，但不可能有这样的游戏。</translation>
    </message>
    <message>
        <source>Game %1 has a click at %2, which no game has.</source>
        <translation>游戏 %1 有一次在 %2 的点击，但不可能有这样的游戏。</translation>
    </message>
    <message>
        <source>Game %1 has a click on book %2, which no game has.</source>
        <translation>游戏 %1 有一次点击第 %2 卷书，但不可能有这样的游戏。</translation>
    </message>
    <message>
        <source>The memory of step %1 is stored, which the Bible does not have.</source>
        <translation>保存了第 %1 步的记忆，但这本圣经没有这一步。</translation>
    </message>
    <message>
        <source>The memory of step %1 is damaged.</source>
        <translation>第 %1 步的记忆已损坏。</translation>
    </message>
    <message>
        <source>Game %1 has a time of section %2, which no Bible has.</source>
        <translation>游戏 %1 有第 %2 类的用时，但没有哪本圣经有这一类。</translation>
    </message>
    <message>
        <source>The section times are damaged: the index of their seconds misses game %1.</source>
        <translation>分类用时已损坏：其秒数索引中缺少游戏 %1。</translation>
    </message>
    <message>
        <source>Storing a round of calls</source>
        <translation>保存一轮问答</translation>
    </message>
    <message>
        <source>Reading the rounds of calls</source>
        <translation>读取问答轮次</translation>
    </message>
    <message>
        <source>A round of calls has the key %1, which is no positive number.</source>
        <translation>一轮问答的键为 %1，不是正数。</translation>
    </message>
    <message>
        <source>Round of calls %1 has the finish %2, which no round has.</source>
        <translation>问答轮次 %1 的结束时间为 %2，但不可能有这样的轮次。</translation>
    </message>
    <message>
        <source>Round of calls %1 is of form %2, which this program does not know.</source>
        <translation>问答轮次 %1 的形式为 %2，本程序不认识这种形式。</translation>
    </message>
    <message>
        <source>Round of calls %1 gives each call %2 seconds, which no round gives.</source>
        <translation>问答轮次 %1 每题给 %2 秒，但不可能有这样的轮次。</translation>
    </message>
    <message>
        <source>Round of calls %1 follows game %2, which no round follows.</source>
        <translation>问答轮次 %1 排在游戏 %2 之后，但不可能有这样的轮次。</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer numbered %2 out of its order.</source>
        <translation>问答轮次 %1 有一个编号为 %2 的回答，顺序不对。</translation>
    </message>
    <message>
        <source>Round of calls %1 calls book %2, which its Bible does not have.</source>
        <translation>问答轮次 %1 问到第 %2 卷书，但它的圣经没有这卷书。</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer after %2 seconds, which no call lasts.</source>
        <translation>问答轮次 %1 有一个在 %2 秒后的回答，但没有哪道题会这么久。</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer marked %2, which no answer is.</source>
        <translation>问答轮次 %1 有一个标记为 %2 的回答，但不可能有这样的回答。</translation>
    </message>
    <message>
        <source>Round of calls %1 has an answer of %2 wrong clicks, which no answer has.</source>
        <translation>问答轮次 %1 有一个点错 %2 次的回答，但不可能有这样的回答。</translation>
    </message>
    <message>
        <source>A round of calls calls book %1, which no round of its form in its Bible can call.</source>
        <translation>一轮问答问到第 %1 卷书，但在它的圣经中这种形式的轮次不能问这卷书。</translation>
    </message>
    <message>
        <source>The index of the rounds of calls is damaged: round %1 is listed under another form.</source>
        <translation>问答轮次的索引已损坏：轮次 %1 被列在另一种形式下。</translation>
    </message>
    <message>
        <source>The file holds no rounds of calls.</source>
        <translation>文件中没有问答轮次。</translation>
    </message>
    <message>
        <source>Round of calls %1 is not stored.</source>
        <translation>问答轮次 %1 没有保存。</translation>
    </message>
    <message>
        <source>The table %1 is damaged: its index %2 disagrees with it.</source>
        <extracomment>%1 is a table of the score file, %2 one of its indexes.</extracomment>
        <translation>%1 表已损坏：其索引 %2 与表不符。</translation>
    </message>
    <message>
        <source>The table %1 is not as the version before left it.</source>
        <extracomment>%1 is a table of the score file.</extracomment>
        <translation>%1 表与上一版本留下的样子不同。</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>%1, %2</source>
        <extracomment>The date and the time of day a game was finished.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, practice of %2</source>
        <translation>%1，%2练习</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完成时间</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>点错次数</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to Play</source>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>A game</source>
        <translation>一局游戏</translation>
    </message>
    <message>
        <source>Click the books in the order of the Bible: first %1, then %2, and so on to %3.</source>
        <translation>按圣经的顺序点击书卷：先点%1，再点%2，依此类推，一直点到%3。</translation>
    </message>
    <message>
        <source>Each book you find slides down to its place below the board. A click on a book that is not next does nothing, but the clock runs on, so it costs you time.</source>
        <translation>每找到一卷书，它就会滑到游戏板下方自己的位置上。点击不是下一卷的书不会有任何反应，但时钟会继续走，所以会浪费你的时间。</translation>
    </message>
    <message>
        <source>When the last book is found, the clock stops. If your time is one of the 17 best, you write your name into the score table. Scores &gt; Show HighScores shows it.</source>
        <translation>找到最后一卷书时，时钟就会停下来。如果你的用时进入前17名，就可以在高分榜上写下你的名字。选择“成绩 &gt; 查看高分榜”就能看到它。</translation>
    </message>
    <message>
        <source>Learning the order</source>
        <translation>熟记顺序</translation>
    </message>
    <message>
        <source>Learn &gt; Practise Section lets you play one part of the Bible, Practise My Weak Spots picks the books you find hardest, and Progress shows your times by date and what to practise today.</source>
        <translation>“学习 &gt; 分类练习”让你只玩圣经的一部分，“练习我的薄弱点”会挑出你觉得最难的书卷，“进度”会按日期显示你的用时，并告诉你今天该练习什么。</translation>
    </message>
    <message>
        <source>Seeing the board</source>
        <translation>查看游戏板</translation>
    </message>
    <message numerus="yes">
        <source>Press %1 (Game &gt; Start). The %n books of the Bible are mixed up on the board, and the clock starts.</source>
        <translation>
            <numerusform>按 %1（游戏 &gt; 开始）。圣经的%n卷书会被打乱放在游戏板上，同时开始计时。</numerusform>
        </translation>
    </message>
    <message>
        <source>Learn &gt; Review Last Game (%1) shows how your last game went: which books took you longest and which ones you mixed up. Click a book&apos;s name to read about it.</source>
        <translation>“学习 &gt; 回顾上一局”（%1）会显示你上一局玩得怎么样：哪些书卷你找得最久，哪些书卷你弄混了。点击书卷的名称，就可以阅读它的介绍。</translation>
    </message>
    <message>
        <source>Options &gt; Zoom In (%1) and Zoom Out (%2) make the board bigger or smaller, Actual Size (%3) brings it back, and Fit Board to Window makes it fill the window.</source>
        <translation>“选项 &gt; 放大”（%1）和“缩小”（%2）可以把游戏板变大或变小，“实际大小”（%3）让它恢复原来的大小，“游戏板适应窗口”让游戏板充满整个窗口。</translation>
    </message>
    <message>
        <source>Type the first letters of a book&apos;s name to move to it, and press Enter to click it. Options &gt; Speak reads out the next book to find, Sounds plays a sound for each right and wrong book, and High Contrast shows white names on black buttons. The game remembers these options.</source>
        <translation>输入书卷名称的开头几个字即可跳到这卷书，按 Enter 键就能点击它。选项 &gt; 朗读会读出下一卷要找的书，声音会为每次点对或点错播放声音，高对比度会在黑色按钮上显示白色书名。游戏会记住这些选项。</translation>
    </message>
    <message>
        <source>Learn &gt; Calls trains where each book stands. Where Is It? names a book and you click its place on a board whose names are hidden; Before and After asks for the books on either side of the one named; Next Book asks for the book that follows. Each call has its own clock, and Take Turns lets several players answer call by call.</source>
        <translation>“学习 &gt; 问答”练习每卷书的位置。“它在哪里？”会说出一卷书，你要在隐藏了书名的游戏板上点出它的位置；“前后书卷”要你找出所说那卷书前后的两卷；“下一卷书”要你找出紧接着的那卷书。每道题都有自己的计时，“轮流”可以让几位玩家一题一题轮流回答。</translation>
    </message>
</context>
<context>
    <name>JoinClassDialog</name>
    <message>
        <source>Join a Class</source>
        <translation>加入班级</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>The code is not this class&apos;s code.</source>
        <translation>这不是这个班级的代码。</translation>
    </message>
    <message>
        <source>The server %1 refused the connection: the class database is not running there.</source>
        <translation>服务器 %1 拒绝了连接：班级数据库没有在那里运行。</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n seconds.</source>
        <translation>
            <numerusform>服务器 %1 在 %n 秒内没有响应。</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s name %1 is not known on this network.</source>
        <translation>在这个网络上找不到服务器名 %1。</translation>
    </message>
    <message>
        <source>The class database on %1 does not know this class.</source>
        <translation>%1 上的班级数据库里没有这个班级。</translation>
    </message>
    <message>
        <source>The class could not be reached at %1: %2</source>
        <translation>无法在 %1 上连接到班级：%2</translation>
    </message>
    <message>
        <source>The address is not a class&apos;s address: paste the whole line after &quot;Address:&quot; as your teacher gave it.</source>
        <translation>这不是班级的地址：请粘贴老师给你的“Address:”后面的整行内容。</translation>
    </message>
    <message>
        <source>The code is missing: type the code your teacher gave you.</source>
        <translation>缺少代码：请输入老师给你的代码。</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>正在连接 %1...</translation>
    </message>
    <message>
        <source>Joining the class</source>
        <translation>加入班级</translation>
    </message>
    <message>
        <source>Class %1: pick your name.</source>
        <translation>班级 %1：请选择你的名字。</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>This language does not offer the Bible being played, so the board changes to its Protestant Bible. A game is being played. Change the language and reset the board?</source>
        <translation>此语言不提供当前使用的圣经，游戏板将改用该语言的新教圣经。游戏正在进行。要更换语言并重置游戏板吗？</translation>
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
        <translation>薄弱点是从你完成的游戏中找出来的。请先完成一局游戏或一次练习，再来练习薄弱点。</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>Changing the player&apos;s class</source>
        <translation>更改玩家的班级</translation>
    </message>
    <message>
        <source>Keeping a game to send to the class</source>
        <translation>保存要发送给班级的游戏</translation>
    </message>
    <message>
        <source>Reading the games waiting to be sent</source>
        <translation>读取等待发送的游戏</translation>
    </message>
    <message>
        <source>A waiting game&apos;s clicks are damaged.</source>
        <translation>一局等待发送的游戏的点击记录已损坏。</translation>
    </message>
    <message>
        <source>A waiting game is damaged.</source>
        <translation>一局等待发送的游戏已损坏。</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Loading a picture</source>
        <translation>加载图片</translation>
    </message>
    <message>
        <source>The picture file is cut short.</source>
        <translation>图片文件不完整。</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>无法读取图片：%1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
</context>
<context>
    <name>PlayerMenu</name>
    <message>
        <source>Pl&amp;ayer</source>
        <translation>玩家(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;New Player...</source>
        <translation>新建玩家(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Rename Player...</source>
        <translation>重命名玩家(&amp;R)...</translation>
    </message>
    <message>
        <source>Re&amp;move Player...</source>
        <translation>删除玩家(&amp;M)...</translation>
    </message>
</context>
<context>
    <name>PlayerNameDialog</name>
    <message>
        <source>Name:</source>
        <translation>名字：</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>玩家的名字</translation>
    </message>
    <message>
        <source>Type the player&apos;s name.</source>
        <translation>请输入玩家的名字。</translation>
    </message>
    <message>
        <source>There is a player called %1 already. Choose another name.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>已经有一个叫%1的玩家了。请换一个名字。</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>新建玩家</translation>
    </message>
    <message>
        <source>Rename Player</source>
        <translation>重命名玩家</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>不能删除最后一个玩家。</translation>
    </message>
    <message>
        <source>Remove %1 and forget their games?</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>要删除%1，并忘掉其全部游戏记录吗？</translation>
    </message>
    <message>
        <source>A name cannot hold a control character, such as a tab or a line break.</source>
        <translation>名字不能包含控制字符，例如制表符或换行符。</translation>
    </message>
    <message>
        <source>A name cannot hold a character that turns the direction of the text, which would show it in another order.</source>
        <translation>名字不能包含改变文字方向的字符，否则它会以另一种顺序显示。</translation>
    </message>
    <message>
        <source>This name shows nothing: type at least one letter, digit or sign.</source>
        <translation>这个名字什么也显示不出来：请至少输入一个字母、数字或符号。</translation>
    </message>
    <message>
        <source>%1 was removed in another copy of Quillery, so this game is not kept in any history.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 已在另一个打开的 Quillery 中被删除，所以这局游戏不会保存在任何历史记录中。</translation>
    </message>
    <message>
        <source>Removing %1 and their games...</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>正在删除 %1 及其游戏……</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player 1</source>
        <translation>玩家 1</translation>
    </message>
    <message>
        <source>Quillery: %1</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Quillery：%1</translation>
    </message>
    <message>
        <source>Quillery: %1 practising %2</source>
        <extracomment>%1 is the player&apos;s name, %2 the section or books practised.</extracomment>
        <translation>Quillery：%1正在练习%2</translation>
    </message>
    <message>
        <source>whole game</source>
        <translation>完整游戏</translation>
    </message>
    <message>
        <source>section drill</source>
        <translation>分类练习</translation>
    </message>
    <message>
        <source>weak-spot drill</source>
        <translation>薄弱点练习</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>已玩局数</translation>
    </message>
    <message>
        <source>Best whole game (s)</source>
        <translation>完整游戏最好成绩（秒）</translation>
    </message>
    <message>
        <source>Wrong clicks in the last 5</source>
        <translation>最近5局点错次数</translation>
    </message>
    <message>
        <source>Sections due today</source>
        <translation>今天该练习的分类</translation>
    </message>
    <message>
        <source>Weakest section</source>
        <translation>最薄弱的分类</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>书卷</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>点错次数</translation>
    </message>
    <message>
        <source>Protestant</source>
        <translation>新教</translation>
    </message>
    <message>
        <source>Protestant, Luther&apos;s order</source>
        <translation>新教，路德顺序</translation>
    </message>
    <message>
        <source>Catholic</source>
        <translation>天主教</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>东正教</translation>
    </message>
    <message>
        <source>Bible</source>
        <translation>圣经</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A practice range of the board, from its first book to its last.</extracomment>
        <translation>%1至%2</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Sections: last practised, best time, wrong clicks in the last five games and drills, and when each is due</source>
        <translation>分类：上次练习、最好成绩、最近五局游戏和练习中的点错次数，以及各分类下次该练习的时间</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>上次练习</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最好成绩</translation>
    </message>
    <message>
        <source>Wrong clicks in the last five</source>
        <translation>最近五局点错次数</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>下次练习</translation>
    </message>
    <message>
        <source>Wrong clicks while a book of the section was due, in your last five games and drills</source>
        <translation>在你最近五局游戏和练习中，轮到这个分类的书卷时点错的次数</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Practise %1</source>
        <translation>练习%1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>从未练习</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>未玩过</translation>
    </message>
    <message>
        <source>Holding it back most:</source>
        <translation>最拖后腿的几步：</translation>
    </message>
    <message>
        <source>Chance of a game with no wrong click today: %1 %</source>
        <extracomment>%1 is a whole number of per cent, as &quot;34&quot;.</extracomment>
        <translation>今天一局不点错的概率：%1 %</translation>
    </message>
    <message>
        <source>Holding it back most: %1</source>
        <extracomment>%1 lists the steps, as &quot;Micah to Nahum and Ruth to 1 Samuel&quot;.</extracomment>
        <translation>最拖后腿的几步：%1</translation>
    </message>
    <message>
        <source>Progress: %1</source>
        <extracomment>The title of a pupil&apos;s progress as the teacher sees it: %1 names the class and the pupil.</extracomment>
        <translation>进度：%1</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>Times by date</source>
        <translation>按日期的用时</translation>
    </message>
    <message>
        <source>Drill of %1, %2: %3</source>
        <translation>%1练习，%2：%3</translation>
    </message>
    <message>
        <source>Whole game, %1: %2</source>
        <translation>完整游戏，%1：%2</translation>
    </message>
    <message>
        <source>No whole game stored yet.</source>
        <translation>还没有保存任何完整游戏。</translation>
    </message>
    <message>
        <source>Whole games: %1; best %2.</source>
        <translation>完整游戏：%1局；最好成绩%2。</translation>
    </message>
    <message>
        <source> No drill of %1 yet.</source>
        <translation>还没有%1的练习。</translation>
    </message>
    <message>
        <source> Drills of %1: %2; best %3.</source>
        <translation>%1练习：%2次；最好成绩%3。</translation>
    </message>
    <message>
        <source>Finish a game to see your times by date.</source>
        <translation>完成一局游戏后，就能看到按日期的用时。</translation>
    </message>
    <message>
        <source>No whole game yet, and no drill of %1: finish one to see your times by date.</source>
        <translation>还没有完整游戏，也没有%1的练习：完成一局游戏或一次练习后，就能看到按日期的用时。</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>Whole games</source>
        <translation>完整游戏</translation>
    </message>
    <message>
        <source>Best so far</source>
        <translation>目前最好成绩</translation>
    </message>
    <message>
        <source>Drills of %1</source>
        <translation>%1练习</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review</source>
        <translation>回顾</translation>
    </message>
    <message>
        <source>Review: %1, %2</source>
        <extracomment>The window&apos;s title: the date a game was finished, and its time.</extracomment>
        <translation>回顾：%1，%2</translation>
    </message>
    <message>
        <source>Review: Practice of %1, %2, %3</source>
        <translation>回顾：%1练习，%2，%3</translation>
    </message>
    <message>
        <source>Finish a game to see how it went.</source>
        <translation>完成一局游戏后，就能看到你玩得怎么样。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n wrong click(s). %3</source>
        <extracomment>%1 is the date, %2 the time, %3 how the time compares with earlier games.</extracomment>
        <translation>
            <numerusform>%1：%2，点错%n次。%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Practice of %1, %2: %3, %n wrong click(s). %4</source>
        <extracomment>%1 is the part of the Bible the drill played, %2 the date, %3 the time, %4 how it compares.</extracomment>
        <translation>
            <numerusform>%1练习，%2：%3，点错%n次。%4</numerusform>
        </translation>
    </message>
    <message>
        <source>Sections of this game</source>
        <translation>本局各分类</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>Wrong clicks</source>
        <translation>点错次数</translation>
    </message>
    <message>
        <source>Your best</source>
        <translation>你的最好成绩</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Your best for %1 in this drill and the games and drills before it.</source>
        <translation>在这次练习以及之前的游戏和练习中，你在%1的最好成绩。</translation>
    </message>
    <message>
        <source>Why these books</source>
        <translation>为什么选这些书卷</translation>
    </message>
    <message>
        <source>Your best and your usual time here are of these books in this drill and the games and drills before it.</source>
        <translation>这里的最好成绩和平常成绩，都是这些书卷在这次练习以及之前的游戏和练习中的成绩。</translation>
    </message>
    <message>
        <source>Mix-ups in this game</source>
        <translation>本局中弄混的书卷</translation>
    </message>
    <message>
        <source>No wrong clicks in this game.</source>
        <translation>本局没有点错。</translation>
    </message>
    <message>
        <source>Your most frequent mix-ups in the last 20 games</source>
        <translation>最近20局中你最常弄混的书卷</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>无。</translation>
    </message>
    <message>
        <source>The slowest steps of this game</source>
        <translation>本局最慢的几步</translation>
    </message>
    <message>
        <source>Your best here is of this section in every game and drill so far; your usual time is of your drills of it.</source>
        <translation>这里的最好成绩是这个类别在你至今所有游戏和练习中的成绩；平常成绩来自你对它的练习。</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Chart of the game</source>
        <translation>本局图表</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a book, %2 the seconds it took to find.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: %2; wrong clicks: %3</source>
        <extracomment>%1 is a book, %2 the seconds it took to find, %3 the books clicked wrongly while it was due.</extracomment>
        <translation>%1：%2；点错：%3</translation>
    </message>
</context>
<context>
    <name>ReviewHistory</name>
    <message>
        <source>Review History</source>
        <translation>回顾历史记录</translation>
    </message>
    <message>
        <source>Finished games, newest first</source>
        <translation>已完成的游戏，最新的在前</translation>
    </message>
    <message>
        <source>No game is stored yet. Finish a game to see it here.</source>
        <translation>还没有保存任何游戏。完成一局游戏后，它就会显示在这里。</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>回顾(&amp;R)</translation>
    </message>
    <message>
        <source>This game is no longer stored: its player was removed in another copy of Quillery. The list now shows the games that are.</source>
        <translation>这局游戏已不再保存：它的玩家已在另一个打开的 Quillery 中被删除。列表现在显示仍保存着的游戏。</translation>
    </message>
</context>
<context>
    <name>RoundReview</name>
    <message>
        <source>Review of a Round</source>
        <translation>回顾一轮问答</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>题号</translation>
    </message>
    <message>
        <source>Book called</source>
        <translation>所问书卷</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>This round is no longer stored: its player was removed.</source>
        <translation>这一轮已不再保存：它的玩家已被删除。</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %3 of %n calls right, in %4 seconds.</source>
        <translation>
            <numerusform>%1（%2）：%n 题中答对 %3 题，用时 %4 秒。</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>超时</translation>
    </message>
    <message numerus="yes">
        <source>Found after %n wrong place(s)</source>
        <translation>
            <numerusform>点错 %n 个位置后找到</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>答错</translation>
    </message>
    <message>
        <source>Right, among the slowest</source>
        <translation>答对，属于最慢的几题</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>答对</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>Nothing is due today.</source>
        <translation>今天没有需要练习的分类。</translation>
    </message>
    <message>
        <source>All ten sections are due today.</source>
        <translation>今天十个分类都该练习了。</translation>
    </message>
    <message numerus="yes">
        <source>%n more section(s)</source>
        <translation>
            <numerusform>另外%n个分类</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is due today.</source>
        <extracomment>%1 names the sections due today; %n counts them.</extracomment>
        <translation>
            <numerusform>今天该练习%1了。</numerusform>
        </translation>
    </message>
    <message>
        <source>due</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>明天</translation>
    </message>
    <message numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>%n天后</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>Opening the score file</source>
        <translation>打开分数文件</translation>
    </message>
    <message>
        <source>The score file has no table highscores.</source>
        <translation>分数文件中没有 highscores 表。</translation>
    </message>
    <message>
        <source>The table highscores has no field %1.</source>
        <translation>highscores 表中没有 %1 字段。</translation>
    </message>
    <message>
        <source>The score file is empty.</source>
        <translation>分数文件是空的。</translation>
    </message>
    <message>
        <source>The score file is read-only.</source>
        <translation>分数文件是只读的。</translation>
    </message>
    <message>
        <source>The folder of the score file is read-only, so no score can be stored in it.</source>
        <translation>分数文件所在的文件夹是只读的，无法在其中保存分数。</translation>
    </message>
    <message>
        <source>Making the data folder</source>
        <translation>创建数据文件夹</translation>
    </message>
    <message>
        <source>The data folder cannot be made, so no score can be stored.</source>
        <translation>无法创建数据文件夹，因此无法保存分数。</translation>
    </message>
    <message>
        <source>Opening the data folder</source>
        <translation>打开数据文件夹</translation>
    </message>
    <message>
        <source>The data folder is read-only, so no score can be stored in it.</source>
        <translation>数据文件夹是只读的，无法在其中保存分数。</translation>
    </message>
    <message>
        <source>Moving aside the journal of an earlier score file</source>
        <translation>移开旧分数文件的日志</translation>
    </message>
    <message>
        <source>It would be played back into the new score file.</source>
        <translation>否则它会被回放到新的分数文件中。</translation>
    </message>
    <message>
        <source>Copying the empty score file</source>
        <translation>复制空的分数文件</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>Creating the table %1</source>
        <extracomment>%1 is the name of a table of high scores in the score file.</extracomment>
        <translation>创建表 %1</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>Law</source>
        <translation>律法书</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史书</translation>
    </message>
    <message>
        <source>After the Exile</source>
        <translation>被掳归回后</translation>
    </message>
    <message>
        <source>Poetry and Wisdom</source>
        <translation>诗歌智慧书</translation>
    </message>
    <message>
        <source>Major Prophets</source>
        <translation>大先知书</translation>
    </message>
    <message>
        <source>Minor Prophets</source>
        <translation>小先知书</translation>
    </message>
    <message>
        <source>Gospels and Acts</source>
        <translation>福音书与使徒行传</translation>
    </message>
    <message>
        <source>Paul&apos;s Letters</source>
        <translation>保罗书信</translation>
    </message>
    <message>
        <source>Other Letters</source>
        <translation>普通书信</translation>
    </message>
    <message>
        <source>Revelation</source>
        <translation>启示录</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your choices cannot be remembered: the settings file %1 cannot be written. The game goes on with them until you close it.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>无法记住你的选择：设置文件 %1 无法写入。在你关闭游戏之前，这些选择仍然有效。</translation>
    </message>
</context>
<context>
    <name>TakeTurns</name>
    <message>
        <source>Take Turns</source>
        <translation>轮流</translation>
    </message>
    <message>
        <source>Choose two to six players. They answer the calls in turn, in the order of the list.</source>
        <translation>请选择两到六位玩家。他们按列表顺序轮流回答每道题。</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>玩家(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Calls:</source>
        <translation>问答(&amp;C)：</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A spoken game time: %1 is the minutes (&quot;1 minute&quot;), %2 the seconds (&quot;5 seconds&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Bringing the game history up to date...</source>
        <translation>正在更新游戏历史记录……</translation>
    </message>
</context>
<context>
    <name>WeakSpots</name>
    <message>
        <source>%1 took you %2 to find on average</source>
        <translation>找%1平均用了%2</translation>
    </message>
    <message>
        <source>when %1 was due, you clicked a wrong book once</source>
        <translation>轮到%1时点错了一次</translation>
    </message>
    <message>
        <source>when %1 was due, you clicked a wrong book %2 times</source>
        <translation>轮到%1时点错了%2次</translation>
    </message>
    <message numerus="yes">
        <source>Chosen from your last %n game(s) and drills: %1.</source>
        <extracomment>%1 lists why the books were chosen; %n counts the games and drills they were chosen from.</extracomment>
        <translation>
            <numerusform>选出这些书卷的依据是你最近%n局游戏和练习：%1。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZoomActions</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>实际大小(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Fit Board to Window</source>
        <translation>游戏板适应窗口(&amp;F)</translation>
    </message>
</context>
</TS>
