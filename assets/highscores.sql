CREATE TABLE highscores (
    ID INTEGER PRIMARY KEY,
    Name TEXT,
    score TEXT
);
CREATE INDEX highscores_by_score ON highscores (score, ID, Name);
