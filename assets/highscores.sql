CREATE TABLE highscores (
    ID INTEGER PRIMARY KEY,
    Name TEXT,
    score TEXT
);
-- Every read is in score order, and the index saves sorting the table each time.
CREATE INDEX highscores_by_score ON highscores (score);
