// SPDX-License-Identifier: GPL-3.0-or-later
#include "statue.h"

#include "marble.h"
#include "noise.h"
#include "raster.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {
constexpr double kOutside = -1.0e9;

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}
double dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}
double length(QPointF a)
{
    return std::sqrt(dot(a, a));
}

// A part of a carving: its height toward the viewer over a region, kOutside elsewhere.
// Heights are in logical pixels; the backdrop lies at 0.
struct Part {
    QRectF bounds;
    std::function<double(double x, double y)> height;
    double blend = 3.0;     // how softly it flows into the stone under it; 0 gives a crisp edge
    bool onSurface = false; // a detail added to the stone under it (a nose, a crease), not a new body
};

Part ellipsoid(QPointF c, double rx, double ry, double z, double depth, double blend = 3.0)
{
    return {QRectF(c.x() - rx, c.y() - ry, 2.0 * rx, 2.0 * ry),
            [=](double x, double y) {
                const double dx = (x - c.x()) / rx;
                const double dy = (y - c.y()) / ry;
                const double q = dx * dx + dy * dy;
                return q >= 1.0 ? kOutside : z + depth * std::sqrt(1.0 - q);
            },
            blend};
}

// A bump (depth > 0) or a hollow (depth < 0) on the stone already there: features of a face.
Part detail(QPointF c, double rx, double ry, double depth)
{
    Part part = ellipsoid(c, rx, ry, 0.0, 1.0, 0.0);
    part.height = [=](double x, double y) {
        const double dx = (x - c.x()) / rx;
        const double dy = (y - c.y()) / ry;
        const double q = 1.0 - (dx * dx + dy * dy);
        return q <= 0.0 ? kOutside : depth * q * q;
    };
    part.onSurface = true;
    return part;
}

// A round limb from a to b, its radius and height going from ra, za to rb, zb.
Part limb(QPointF a, QPointF b, double ra, double rb, double za, double zb, double blend = 3.0)
{
    const double r = std::max(ra, rb);
    const QRectF bounds = QRectF(a, b).normalized().adjusted(-r, -r, r, r);
    const QPointF d = b - a;
    const double len2 = std::max(dot(d, d), 1e-9);
    return {bounds,
            [=](double x, double y) {
                const QPointF p(x, y);
                const double t = std::clamp(dot(p - a, d) / len2, 0.0, 1.0);
                const double dist = length(p - (a + d * t));
                const double radius = lerp(ra, rb, t);
                return dist >= radius ? kOutside : lerp(za, zb, t) + std::sqrt(radius * radius - dist * dist);
            },
            blend};
}

// A squared beam with rounded edges around the segment from a to b, reaching halfWidth beyond
// it on every side: an arm of the cross, a plinth.
Part beam(QPointF a, QPointF b, double halfWidth, double z, double depth)
{
    const QRectF bounds = QRectF(a, b).normalized().adjusted(-halfWidth, -halfWidth, halfWidth, halfWidth);
    const QPointF d = b - a;
    const double len = length(d);
    const QPointF along = d / len;
    return {bounds,
            [=](double x, double y) {
                const QPointF p = QPointF(x, y) - a;
                const double t = dot(p, along);
                const double across = std::fabs(along.x() * p.y() - along.y() * p.x());
                const double edge = std::min({halfWidth - across, t + halfWidth, len + halfWidth - t});
                if (edge <= 0.0)
                    return kOutside;
                const double k = 1.0 - std::min(edge / (0.7 * halfWidth), 1.0);
                return z + depth * std::sqrt(1.0 - k * k);
            },
            0.0};
}

// Cloth hanging from top to bottom: a rounded body whose half width follows widths (spaced
// evenly from top to bottom), with folds that deepen toward a wavy hem.
struct Drape {
    QPointF top;
    QPointF bottom;
    std::vector<double> widths;
    double z;
    double depth;
    double folds;     // how many ridges across the width
    double foldDepth; // their height at the hem
    std::uint32_t seed;
};

Part drape(const Drape& d)
{
    const QPointF axis = d.bottom - d.top;
    const double len = length(axis);
    const QPointF along = axis / len;
    const QPointF across(-along.y(), along.x());
    const double widest = *std::max_element(d.widths.begin(), d.widths.end());
    const QRectF bounds = QRectF(d.top, d.bottom).normalized().adjusted(-widest, -widest, widest, widest);
    return {bounds,
            [=](double x, double y) {
                const QPointF p = QPointF(x, y) - d.top;
                const double t = dot(p, along) / len;
                if (t < 0.0)
                    return kOutside;
                const double at = std::min(t, 1.0) * static_cast<double>(d.widths.size() - 1);
                const auto i = std::min(static_cast<std::size_t>(at), d.widths.size() - 2);
                const double width = lerp(d.widths[i], d.widths[i + 1], at - static_cast<double>(i));
                const double u = dot(p, across) / width;
                if (std::fabs(u) >= 1.0)
                    return kOutside;
                // Broad rounded folds between narrow creases, unevenly spaced, each of its own
                // depth, wandering as they fall; the creases scallop the hem.
                const double wander = 0.6 * Noise::fbm(t * 2.5, 3.0, d.seed, 3);
                const double k = (u + 0.12 * Noise::fbm(u * 3.0, t * 0.8, d.seed + 1U, 2)) * d.folds + wander;
                const auto ridgeNumber = static_cast<std::int32_t>(std::floor(k / 2.0));
                const double strength = 0.4 + 0.6 * Noise::unit(ridgeNumber, 0, d.seed);
                const double fold = std::sqrt(std::fabs(Noise::wave(k * 0.25))) * strength;
                if (t > 1.0 + 0.012 * fold - 0.006)
                    return kOutside;
                // The top sinks into the stone above instead of ending in a step or a seam.
                const double settle = Noise::smoothstep(0.0, 0.1, t);
                const double round = std::sqrt(1.0 - u * u);
                return d.z - 2.0 * d.depth * (1.0 - settle) + d.depth * round + d.foldDepth * (0.2 + 0.8 * t) * fold * round;
            },
            2.0};
}

struct Vec3 {
    double x, y, z;
};
double dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 normalised(Vec3 v)
{
    const double n = std::sqrt(dot(v, v));
    return {v.x / n, v.y / n, v.z / n};
}

// The key light comes from the upper left, raking enough to model the folds.
const Vec3 kToLight = normalised({-0.75, -0.5, 0.62});

struct Lighting {
    double exposure; // overall brightness: the high-score picture is kept moderate
    Rgb key;         // the main light, from the upper left
    Rgb fill;        // the soft light of the room
    Rgb rim;         // a light from behind that edges the outline
    QPointF spot;    // where the key light is brightest; it falls off with distance from there
    double reach;
};

// A carving as a height field sampled density times per logical pixel, lit like a photograph.
class Carving {
public:
    Carving(QSize pictureSize, int cellsPerPixel)
        : logical(pictureSize), density(cellsPerPixel), w(pictureSize.width() * cellsPerPixel), h(pictureSize.height() * cellsPerPixel), heights(static_cast<std::size_t>(w * h), 0.0), stone(static_cast<std::size_t>(w * h), 0)
    {
    }

    void add(Part part) { parts.push_back(std::move(part)); }

    QImage photograph(const Lighting& light, const MarbleStyle& marble, int scale,
                      const std::function<Rgb(double, double)>& backdrop);

private:
    void carve();
    double at(int x, int y) const { return heights[index(x, y)]; }
    bool isStone(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && stone[index(x, y)]; }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * w + x); }
    Vec3 normal(int x, int y) const;
    double shadow(int x, int y) const;
    std::vector<double> blurred(int radius) const;

    QSize logical;
    int density;
    int w;
    int h;
    std::vector<double> heights;
    std::vector<unsigned char> stone; // not vector<bool>: rows are written from several threads
    std::vector<Part> parts;
};

void Carving::carve()
{
    std::fill(heights.begin(), heights.end(), 0.0);
    std::fill(stone.begin(), stone.end(), 0);
    parallelRows(h, [&](int gy) {
        const double y = (gy + 0.5) / density;
        for (const Part& part : parts) {
            if (y < part.bounds.top() || y > part.bounds.bottom())
                continue;
            const int x0 = std::max(0, static_cast<int>(part.bounds.left() * density));
            const int x1 = std::min(w - 1, static_cast<int>(part.bounds.right() * density) + 1);
            for (int gx = x0; gx <= x1; ++gx) {
                const double v = part.height((gx + 0.5) / density, y);
                if (v == kOutside)
                    continue;
                double& cell = heights[index(gx, gy)];
                unsigned char& isStoneCell = stone[index(gx, gy)];
                if (part.onSurface) {
                    if (isStoneCell)
                        cell += v;
                } else if (!isStoneCell) {
                    cell = v;
                    isStoneCell = 1;
                } else if (part.blend <= 0.0) {
                    cell = std::max(cell, v);
                } else {
                    // A smooth maximum: the parts meet in a rounded joint, as carved stone does.
                    const double k = std::max(part.blend - std::fabs(cell - v), 0.0) / part.blend;
                    cell = std::max(cell, v) + k * k * part.blend * 0.25;
                }
            }
        }
    });
}

Vec3 Carving::normal(int x, int y) const
{
    // Central differences where both neighbours are stone, one-sided at the outline.
    const auto slope = [&](int dx, int dy) {
        const bool before = isStone(x - dx, y - dy);
        const bool after = isStone(x + dx, y + dy);
        const double centre = at(x, y);
        const double a = before ? at(x - dx, y - dy) : centre;
        const double b = after ? at(x + dx, y + dy) : centre;
        const int span = (before ? 1 : 0) + (after ? 1 : 0);
        return span == 0 ? 0.0 : (b - a) * density / span;
    };
    return normalised({-slope(1, 0), -slope(0, 1), 1.0});
}

double Carving::shadow(int x, int y) const
{
    // March toward the light over the height field; nearby blockers give a soft penumbra.
    const double flat = std::sqrt(kToLight.x * kToLight.x + kToLight.y * kToLight.y);
    const double rise = kToLight.z / flat; // height gained per logical pixel
    const double stepX = kToLight.x / flat;
    const double stepY = kToLight.y / flat;
    const double start = at(x, y) + 0.3;
    double lit = 1.0;
    double travelled = 0.0;
    for (int i = 0; i < 400; ++i) {
        const double step = std::max(1.0, travelled * density * 0.08);
        travelled += step / density;
        const int sx = x + static_cast<int>(std::lround(stepX * travelled * density));
        const int sy = y + static_cast<int>(std::lround(stepY * travelled * density));
        if (sx < 0 || sy < 0 || sx >= w || sy >= h)
            break;
        const double ray = start + rise * travelled;
        if (ray > 120.0)
            break;
        if (isStone(sx, sy))
            lit = std::min(lit, Noise::clamp01(0.5 + 4.0 * (ray - at(sx, sy)) / travelled));
    }
    return lit;
}

std::vector<double> Carving::blurred(int radius) const
{
    // Two box passes each way: close to a gaussian, cheap with running sums.
    std::vector<double> a(heights.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = stone[i] ? heights[i] : 0.0;
    std::vector<double> b(a.size());
    const auto pass = [&](const std::vector<double>& from, std::vector<double>& to, bool rows) {
        const int lines = rows ? h : w;
        const int count = rows ? w : h;
        parallelRows(lines, [&](int line) {
            const auto cell = [&](int i) { return rows ? index(i, line) : index(line, i); };
            double sum = 0.0;
            for (int i = -radius; i <= radius; ++i)
                sum += from[cell(std::clamp(i, 0, count - 1))];
            for (int i = 0; i < count; ++i) {
                to[cell(i)] = sum / (2 * radius + 1);
                sum += from[cell(std::min(i + radius + 1, count - 1))] - from[cell(std::max(i - radius, 0))];
            }
        });
    };
    for (int round = 0; round < 2; ++round) {
        pass(a, b, true);
        pass(b, a, false);
    }
    return a;
}

QImage Carving::photograph(const Lighting& light, const MarbleStyle& marble, int scale,
                           const std::function<Rgb(double, double)>& backdrop)
{
    carve();
    const std::vector<double> surroundings = blurred(4 * density);
    const Vec3 halfway = normalised({kToLight.x, kToLight.y, kToLight.z + 1.0});
    const double rimX = 0.8;
    const double rimY = -0.6;

    std::vector<Rgb> cells(heights.size());
    parallelRows(h, [&](int gy) {
        for (int gx = 0; gx < w; ++gx) {
            const double x = (gx + 0.5) / density;
            const double y = (gy + 0.5) / density;
            if (!isStone(gx, gy)) {
                // The carving's shadow falls softly on the wall behind it.
                cells[index(gx, gy)] = backdrop(x, y) * (0.45 + 0.55 * shadow(gx, gy));
                continue;
            }
            const Vec3 n = normal(gx, gy);
            const double fromSpot = length(QPointF(x, y) - light.spot) / light.reach;
            const double spot = 1.0 - 0.6 * Noise::smoothstep(0.0, 1.0, fromSpot);
            const double lit = shadow(gx, gy) * spot;
            // Marble lets light in: a wrapped diffuse term, never quite black on the turned side.
            const double diffuse = Noise::clamp01((dot(n, kToLight) + 0.3) / 1.3) * lit;
            const double gloss = 0.35 * Noise::power(std::max(dot(n, halfway), 0.0), 40) * lit;
            const double occlusion =
                1.0 - std::clamp((surroundings[index(gx, gy)] - at(gx, gy)) * 0.06, 0.0, 0.65);
            const double rim = Noise::power(1.0 - n.z, 2) * Noise::clamp01(n.x * rimX + n.y * rimY) * 0.8;
            const Rgb albedo = marbleAt(marble, x, y);
            Rgb c = albedo * (light.key * diffuse + light.fill * (occlusion * spot)) + light.key * gloss + light.rim * rim;
            cells[index(gx, gy)] = c * light.exposure;
        }
    });

    // Average the cells of each pixel, roll off the highlights, and dither.
    QImage image(logical * scale, QImage::Format_RGB32);
    const int per = density / scale;
    const auto shoulder = [](double v) { return v < 0.8 ? v : 0.8 + 0.2 * (1.0 - 1.0 / (1.0 + (v - 0.8) * 5.0)); };
    parallelRows(image.height(), [&](int py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < image.width(); ++px) {
            Rgb sum;
            for (int sy = 0; sy < per; ++sy)
                for (int sx = 0; sx < per; ++sx)
                    sum = sum + cells[index(px * per + sx, py * per + sy)];
            sum = sum * (1.0 / (per * per));
            line[px] = quantise({shoulder(sum.r), shoulder(sum.g), shoulder(sum.b)}, px, py, marble.seed);
        }
    });
    return image;
}

// White statuary marble, its grey veins faint.
const MarbleStyle kStatuary{hex(0xf2efe8), hex(0xe2ded6), hex(0x8a8a8e), hex(0xffffff),
                            0.6, 0.25, 0.2, 45.0, 0.3, 5001U};

struct Arm {
    QPointF elbow;
    QPointF hand;
};

// A robed, veiled figure standing with its feet at the bottom of the robe.
struct Figure {
    QPointF head; // the centre of the head
    double size;  // the height of the head; the figure is about seven heads tall
    double z;     // how far in front of the backdrop its back is
    double turn;  // where the face looks: -1 left, 0 ahead, 1 right
    double sway;  // how far the hem swings sideways from under the head
    Arm left;     // the arm on the viewer's left
    Arm right;
    std::uint32_t seed;
};

void addFigure(Carving& carving, const Figure& f)
{
    const double s = f.size;
    const double cx = f.head.x();
    const double hy = f.head.y();
    const double front = f.z + 0.9 * s; // the front of the body
    const QPointF hem(cx + f.sway, hy + 6.4 * s);

    // The mantle hangs behind, wide; the robe in front of it falls from the neck to the feet,
    // over the chest and girded by a cord.
    carving.add(drape({{cx, hy + 0.7 * s}, hem, {0.9 * s, 1.3 * s, 1.3 * s, 1.35 * s, 1.45 * s, 1.6 * s}, f.z, 0.7 * s, 6.0, 0.22 * s, f.seed + 1U}));
    carving.add(drape({{cx, hy + 0.9 * s}, hem + QPointF(0.0, 0.05 * s), {0.7 * s, 0.95 * s, 0.8 * s, 0.9 * s, 1.05 * s, 1.2 * s}, f.z + 0.3 * s, 0.6 * s, 7.0, 0.2 * s, f.seed + 2U}));
    carving.add(ellipsoid({cx, hy + 2.1 * s}, 0.85 * s, 0.9 * s, f.z + 0.55 * s, 0.35 * s, 5.0));
    carving.add(limb({cx - 0.85 * s, hy + 2.95 * s}, {cx + 0.85 * s + 0.1 * f.sway, hy + 2.85 * s}, 0.07 * s, 0.07 * s,
                     front, front));

    const double faceX = cx + f.turn * 0.08 * s;
    const double look = f.turn * 0.04 * s;
    // The veil: a hood over the head, falling in two lappets past the shoulders.
    carving.add(ellipsoid({cx, hy - 0.08 * s}, 0.62 * s, 0.68 * s, f.z + 0.5 * s, 0.35 * s, 2.0));
    carving.add(drape({{cx, hy - 0.74 * s}, {cx, hy + 0.3 * s}, {0.1 * s, 0.5 * s, 0.6 * s, 0.63 * s}, f.z + 0.55 * s, 0.32 * s, 5.0, 0.05 * s, f.seed + 5U}));
    for (double side : {-1.0, 1.0})
        carving.add(drape({{cx + side * 0.45 * s, hy - 0.2 * s}, {cx + side * 0.72 * s, hy + 2.6 * s}, {0.2 * s, 0.28 * s, 0.34 * s, 0.3 * s, 0.1 * s}, f.z + 0.45 * s, 0.35 * s, 3.0, 0.06 * s, f.seed + 3U + static_cast<std::uint32_t>(side + 1.0)}));

    // Cloth wrapped under the chin, over the throat.
    carving.add(drape({{faceX, hy + 0.3 * s}, {cx, hy + 1.5 * s}, {0.3 * s, 0.45 * s, 0.5 * s, 0.35 * s, 0.08 * s}, f.z + 0.5 * s, 0.35 * s, 2.0, 0.02 * s, f.seed + 6U}));
    // The face: brow, eyes, nose, mouth and chin as gentle rises and hollows.
    carving.add(ellipsoid({faceX, hy + 0.04 * s}, 0.4 * s, 0.52 * s, f.z + 0.72 * s, 0.32 * s, 1.0));
    carving.add(detail({faceX + look, hy - 0.14 * s}, 0.32 * s, 0.1 * s, 0.04 * s));
    for (double side : {-1.0, 1.0}) {
        carving.add(detail({faceX + look + side * 0.16 * s, hy}, 0.085 * s, 0.05 * s, -0.05 * s));
        carving.add(detail({faceX + look + side * 0.2 * s, hy + 0.2 * s}, 0.12 * s, 0.1 * s, 0.025 * s));
    }
    carving.add(detail({faceX + look * 1.2, hy + 0.13 * s}, 0.055 * s, 0.15 * s, 0.08 * s));
    carving.add(detail({faceX + look, hy + 0.34 * s}, 0.1 * s, 0.025 * s, -0.03 * s));
    carving.add(detail({faceX + look, hy + 0.45 * s}, 0.11 * s, 0.07 * s, 0.03 * s));

    // Arms: the upper arm under the mantle, the forearm in a sleeve that widens to the cuff, and
    // the hand with its fingers running on in the forearm's direction.
    for (double side : {-1.0, 1.0}) {
        const Arm& arm = side < 0.0 ? f.left : f.right;
        const QPointF shoulder(cx + side * 0.85 * s, hy + 1.25 * s);
        carving.add(limb(shoulder, arm.elbow, 0.3 * s, 0.25 * s, f.z + 0.45 * s, front - 0.1 * s, 8.0));
        const QPointF forearm = arm.hand - arm.elbow;
        const QPointF cuff = arm.elbow + forearm * 0.8;
        carving.add(limb(arm.elbow, cuff, 0.24 * s, 0.28 * s, front, front + 0.25 * s, 5.0));
        const QPointF way = forearm / length(forearm);
        const QPointF across(-way.y(), way.x());
        carving.add(ellipsoid(arm.hand, 0.2 * s, 0.2 * s, front + 0.3 * s, 0.2 * s, 1.5));
        for (double finger : {-1.5, -0.5, 0.5, 1.5}) {
            const QPointF base = arm.hand + across * (finger * 0.075 * s);
            carving.add(limb(base, base + way * ((0.34 - 0.04 * std::fabs(finger)) * s), 0.05 * s, 0.04 * s,
                             front + 0.42 * s, front + 0.4 * s, 0.8));
        }
    }
}

Rgb darkRoom(double x, double y, QPointF glow, double reach, Rgb near, Rgb far)
{
    const double d = length(QPointF(x, y) - glow) / reach;
    const double t = Noise::smoothstep(0.0, 1.0, d);
    const double cloth = 0.012 * Noise::fbm(x / 40.0, y / 40.0, 77U, 4);
    return mix(near, far, t) + Rgb{cloth, cloth, cloth};
}

void letterTitle(QImage& image, int scale)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(54);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
    QPainterPath title;
    title.addText(0.0, 0.0, font, QStringLiteral("Quillery"));
    const QRectF box = title.boundingRect();
    title.translate((334.0 - box.width()) / 2.0 - box.left(), 16.0 - box.top());
    // A soft shadow under white letters that cool slightly toward their feet.
    for (int i = 3; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawPath(title.translated(i * 0.8, i * 0.8));
    }
    QLinearGradient fill(0.0, 16.0, 0.0, 16.0 + box.height());
    fill.setColorAt(0.0, QColor(255, 255, 255));
    fill.setColorAt(1.0, QColor(214, 220, 228));
    p.setBrush(fill);
    p.drawPath(title);
}
}

QImage splash(int scale)
{
    const QSize size(334, 422);
    Carving carving(size, 2 * scale);
    const double cx = 146.0;
    // The cross: a staff standing on the plinth, held in the figure's left hand.
    const double staffX = 206.0;
    carving.add(beam({staffX, 86.0}, {staffX, 350.0}, 3.6, 22.0, 4.0));
    carving.add(beam({staffX - 19.0, 112.0}, {staffX + 19.0, 112.0}, 3.6, 22.0, 4.0));
    addFigure(carving, {{cx, 122.0}, 35.0, 6.0, 0.6, -6.0, {{cx - 30.0, 218.0}, {cx + 4.0, 190.0}}, {{cx + 36.0, 228.0}, {staffX - 4.0, 204.0}}, 11U});
    // The plinth: a moulded top over a block that runs out of the picture.
    carving.add(beam({92.0, 352.0}, {202.0, 352.0}, 7.0, 2.0, 10.0));
    carving.add(beam({130.0, 392.0}, {164.0, 392.0}, 34.0, 0.0, 8.0));

    const Lighting light{1.0, {1.08, 1.03, 0.96}, {0.22, 0.24, 0.3}, {0.5, 0.55, 0.65}, {140.0, 150.0}, 300.0};
    QImage image = carving.photograph(light, kStatuary, scale, [](double x, double y) {
        return darkRoom(x, y, {150.0, 190.0}, 300.0, {0.17, 0.15, 0.14}, {0.02, 0.02, 0.03});
    });
    letterTitle(image, scale);
    return image;
}

QImage sculpture(int scale)
{
    const QSize size(303, 350);
    Carving carving(size, 2 * scale);
    // Two figures at prayer flank a taller one in front of them, who raises a hand in blessing
    // and lays the other on the heart.
    addFigure(carving, {{84.0, 110.0}, 30.0, 0.0, 0.5, 4.0, {{66.0, 194.0}, {88.0, 166.0}}, {{104.0, 196.0}, {90.0, 166.0}}, 21U});
    addFigure(carving, {{220.0, 110.0}, 30.0, 0.0, -0.5, -4.0, {{200.0, 196.0}, {214.0, 166.0}}, {{238.0, 196.0}, {216.0, 166.0}}, 31U});
    addFigure(carving, {{151.0, 87.0}, 33.5, 14.0, 0.0, 0.0, {{124.0, 183.0}, {154.0, 161.0}}, {{185.0, 175.0}, {191.0, 133.0}}, 41U});
    // One plinth under all three, its top where their hems end.
    carving.add(beam({46.0, 318.0}, {257.0, 318.0}, 16.0, 4.0, 10.0));

    const Lighting light{0.56, {1.0, 0.97, 0.92}, {0.3, 0.32, 0.36}, {0.4, 0.45, 0.5}, {140.0, 120.0}, 320.0};
    return carving.photograph(light, kStatuary, scale, [](double x, double y) {
        return darkRoom(x, y, {150.0, 160.0}, 260.0, {0.05, 0.05, 0.05}, {0.0, 0.0, 0.0});
    });
}
