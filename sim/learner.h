// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <random>

// A simulated learner of an order of books, whose memory is deliberately not the scheduler's
// FSRS model, so that the schedule is not tested against itself.
//
// Each step k (from book k to book k + 1) keeps the traces of its practices. A trace j, made
// at time t_j, decays as a power of its age: activation m = ln(sum_j age_j^(-d_j)), and the
// decay of a new trace grows with the activation at its time, d_j = c e^(m_j) + a, so that
// massed practice is forgotten faster (Pavlik and Anderson 2005, Cognitive Science 29, "Practice
// and forgetting effects on vocabulary memory: an activation-based model of the spacing
// effect"). Time between days counts at the rate h (their "psychological time"). Recall has
// the probability 1 / (1 + e^((tau_k - m) / s)).
// - The first book of a section is harder: its step has tau raised by `boundary`, as long
//   well-learned lists are recalled in chunks (Klahr, Chase and Lovelace 1983).
// - A long wait costs more than a power law alone: m is lowered by kappa ln(1 + g / 7) after g
//   days without practice of the step (interference building up, Underwood 1957).
// - A wrong click is usually on a near neighbour, mostly the next book or the one after it: the
//   locality of transpositions in serial recall (Henson, Norris, Page and Baddeley 1996).
// The parameters vary between learners around the values Pavlik and Anderson report
// (a about 0.177, c about 0.217, tau about -0.704, s about 0.255, h about 0.025).
class Learner {
public:
    struct Parameters {
        double a = 0.177;
        double c = 0.217;
        double tau = -1.4;
        double s = 0.255;
        double h = 0.025;
        double boundary = 0.4;
        double kappa = 0.15;
    };
    // A learner drawn from the spread by the generator.
    static Parameters draw(std::mt19937_64& random);

    // `sectionStarts[k]`: step k leads into the first book of a section.
    Learner(const Parameters& parameters, QList<bool> sectionStarts);

    // Time: a day and the seconds since its first practice.
    void setTime(int day, double seconds);
    double recall(int step) const;
    // The chance of a whole game with no wrong click now.
    double flawlessChance() const;
    // A practice of the step: found or not, the step leaves a trace.
    void practise(int step);
    // The wrong book clicked while `due` was due, among the books not yet found.
    int wrongClick(int due, int books, const QList<bool>& found, std::mt19937_64& random) const;

private:
    struct Trace {
        int day = 0;
        double seconds = 0;
        double decay = 0;
        double count = 1; // the traces of past days are merged, one per day
    };
    // The traces of past days, one a day, and today's, one a practice.
    struct StepTraces {
        QList<Trace> past;
        QList<Trace> today;
    };
    double activation(int index) const;
    void closeDay();

    Parameters p;
    QList<bool> starts;
    QList<StepTraces> traces;
    int today = 0;
    double now = 0;
};
