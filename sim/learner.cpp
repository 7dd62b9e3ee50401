// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/learner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double secondsPerDay = 86400;
// A trace is never younger than a second: the age of a practice just made.
constexpr double youngestAge = 1;
// The spread between learners: log-normal factors on the decays and the rate of time across
// days (some forget fast, some slowly), a normal one on the threshold.
double logNormal(std::mt19937_64& random, double median, double spread)
{
    return median * std::exp(std::normal_distribution<double>(0, spread)(random));
}
}

Learner::Parameters Learner::draw(std::mt19937_64& random)
{
    Parameters drawn;
    drawn.a = logNormal(random, drawn.a, 0.3);
    drawn.c = logNormal(random, drawn.c, 0.2);
    drawn.h = logNormal(random, drawn.h, 0.5);
    drawn.tau += std::normal_distribution<double>(0, 0.15)(random);
    drawn.boundary = logNormal(random, drawn.boundary, 0.3);
    drawn.kappa = logNormal(random, drawn.kappa, 0.3);
    return drawn;
}

Learner::Learner(const Parameters& parameters, QList<bool> sectionStarts)
    : p(parameters), starts(std::move(sectionStarts)), traces(starts.size())
{
}

void Learner::setTime(int day, double seconds)
{
    if (day != today) {
        closeDay();
        today = day;
    }
    now = seconds;
}

void Learner::closeDay()
{
    // A day's traces are minutes apart and days away from later practice: one trace of their
    // count and mean decay changes the sum by a fraction of a per cent and costs one a day.
    for (StepTraces& step : traces) {
        if (step.today.isEmpty())
            continue;
        Trace merged{step.today.first().day, 0, 0, double(step.today.size())};
        for (const Trace& trace : step.today) {
            merged.seconds += trace.seconds / merged.count;
            merged.decay += trace.decay / merged.count;
        }
        step.past.append(merged);
        step.today.clear();
    }
}

double Learner::activation(int index) const
{
    const StepTraces& step = traces.at(index);
    double sum = 0;
    for (const Trace& trace : step.past)
        sum += trace.count * std::pow(std::max(p.h * ((today - trace.day) * secondsPerDay + now - trace.seconds), youngestAge), -trace.decay);
    for (const Trace& trace : step.today)
        sum += std::pow(std::max(now - trace.seconds, youngestAge), -trace.decay);
    if (sum <= 0)
        return -std::numeric_limits<double>::infinity();
    const int gap = step.today.isEmpty() ? today - step.past.last().day : 0;
    return std::log(sum) - p.kappa * std::log(1 + gap / 7.0);
}

double Learner::recall(int step) const
{
    const double threshold = p.tau + (starts.at(step) ? p.boundary : 0);
    const double m = activation(step);
    if (!std::isfinite(m))
        return 0;
    return 1 / (1 + std::exp((threshold - m) / p.s));
}

double Learner::flawlessChance() const
{
    double chance = 1;
    for (int step = 0; step < traces.size(); ++step)
        chance *= recall(step);
    return chance;
}

void Learner::practise(int step)
{
    const double m = activation(step);
    const double decay = std::isfinite(m) ? p.c * std::exp(m) + p.a : p.a;
    traces[step].today.append({today, now, decay, 1});
}

int Learner::wrongClick(int due, int books, const QList<bool>& found, std::mt19937_64& random) const
{
    // Weights halve with each book further away; a book before the due one weighs half as much
    // as the one as far after it.
    QList<double> weights(books);
    for (int book = 0; book < books; ++book) {
        const int distance = book - due;
        if (book == due || found.at(book))
            continue;
        weights[book] = std::pow(0.5, std::abs(distance) - 1) * (distance < 0 ? 0.5 : 1);
    }
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    return pick(random);
}
