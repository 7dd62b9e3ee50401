// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's sounds as 16-bit mono WAV files into a folder: a short rising pair of notes
// for a right book, a soft low double tone for a wrong one, a rising chord for a finished
// section and a longer one for the finish. Made of sine tones with a quick attack and a decay,
// so that a run gives the same bytes every time.
//   quillery_soundgen FOLDER

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {
constexpr int rate = 44100;

struct Note {
    double hertz;
    double startS;
    double lengthS;
};

std::vector<double> render(const std::vector<Note>& notes, double lengthS)
{
    std::vector<double> samples(std::size_t(lengthS * rate), 0.0);
    for (const Note& note : notes) {
        const auto first = std::size_t(note.startS * rate);
        const auto count = std::size_t(note.lengthS * rate);
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const double t = double(i) / rate;
            // Five milliseconds of attack keep the start from clicking; the decay ends near zero.
            const double envelope = std::min(1.0, t / 0.005) * std::exp(-5.0 * t / note.lengthS);
            const double tone = std::sin(2 * std::numbers::pi * note.hertz * t) + 0.25 * std::sin(4 * std::numbers::pi * note.hertz * t);
            samples[first + i] += 0.3 * envelope * tone;
        }
    }
    return samples;
}

void put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(char((value >> (8 * i)) & 0xff));
}

bool writeWav(const std::string& path, const std::vector<double>& samples)
{
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4); // format chunk size
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, rate, 4);
    put(out, rate * 2, 4); // bytes a second
    put(out, 2, 2);        // bytes a frame
    put(out, 16, 2);       // bits a sample
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (double sample : samples) {
        const auto value = std::int16_t(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
        put(out, std::uint16_t(value), 2);
    }
    return bool(out);
}
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillery_soundgen FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    // Equal-tempered notes: E5, A5; A3, and a slightly detuned A3; C5, E5, G5, C6.
    const double e5 = 659.26, a5 = 880.0, a3 = 220.0, c5 = 523.25, g5 = 783.99, c6 = 1046.5;
    const struct {
        const char* name;
        std::vector<Note> notes;
        double lengthS;
    } sounds[] = {
        {"right", {{e5, 0, 0.08}, {a5, 0.06, 0.12}}, 0.2},
        {"wrong", {{a3, 0, 0.2}, {a3 * 1.03, 0, 0.2}}, 0.2},
        {"section", {{c5, 0, 0.25}, {e5, 0.08, 0.25}, {g5, 0.16, 0.3}}, 0.46},
        {"finish", {{c5, 0, 0.3}, {e5, 0.12, 0.3}, {g5, 0.24, 0.3}, {c6, 0.36, 0.6}}, 0.96},
    };
    for (const auto& sound : sounds) {
        const std::string path = folder + "/" + sound.name + ".wav";
        if (!writeWav(path, render(sound.notes, sound.lengthS))) {
            std::fprintf(stderr, "quillery_soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
