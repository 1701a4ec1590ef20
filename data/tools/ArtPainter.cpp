#include "data/tools/ArtPainter.h"

#include <algorithm>
#include <cmath>

namespace datatools {

namespace {

constexpr float kPi = 3.14159265f;

const Rgb kWhite{1, 1, 1};
const Rgb kGround = Rgb::Hex(0x0E1220);

// Strong colours for ring gear, chosen per card.
const std::uint32_t kGear[] = {0xD42A2A, 0x2A5BD4, 0xE8B51E, 0x1E9E6A, 0x7A2AD4,
                               0xE86A1E, 0x1EB8D4, 0xD41E8C, 0x202020, 0xF0F0F0};
// Dark tops of the arena gradient.
const std::uint32_t kSky[] = {0x1B2240, 0x2A1840, 0x10283A, 0x2E1620, 0x162E28, 0x2B2410};

std::uint64_t SeedOf(std::int32_t id, std::uint64_t salt = 0) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) * 1000003ull + salt;
}

Rgb KindColour(const std::string& kind) {
    if (kind == "Match")
        return Rgb::Hex(0xFF8C1A);
    if (kind == "MicSpot")
        return Rgb::Hex(0x1FC7C1);
    if (kind == "Skit")
        return Rgb::Hex(0xA05CFF);
    if (kind == "Venue")
        return Rgb::Hex(0x2FBF71);
    if (kind == "TagTeam")
        return Rgb::Hex(0xE8C547);
    if (kind == "Couple")
        return Rgb::Hex(0xFF6FB5);
    if (kind == "Sponsor")
        return Rgb::Hex(0xC9A227);
    if (kind == "Manager")
        return Rgb::Hex(0xC7CCD6);
    if (kind == "Feud")
        return Rgb::Hex(0xB3202A);
    if (kind == "Merch")
        return Rgb::Hex(0xFF9F40);
    return Rgb::Hex(0xE8C547);
}

Rgb RarityColour(const std::string& rarity, bool& sparkle) {
    std::string r = rarity;
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
    sparkle = false;
    if (r.find("ultra") != std::string::npos || r.find("legend") != std::string::npos ||
        r.find("foil") != std::string::npos) {
        sparkle = true;
        return Rgb::Hex(0xFFB000);
    }
    if (r.find("uncommon") != std::string::npos)
        return Rgb::Hex(0x4CD964);
    if (r.find("rare") != std::string::npos)
        return Rgb::Hex(0x4AA3FF);
    return Rgb::Hex(0xB8BCC6);
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

std::string Initials(const std::string& name) {
    std::string out;
    bool start = true;
    for (char c : name) {
        if (c == ' ' || c == '-') {
            start = true;
        } else if (start) {
            if (std::isalnum(static_cast<unsigned char>(c)))
                out.push_back(static_cast<char>(std::toupper(c)));
            start = false;
        }
        if (out.size() == 3)
            break;
    }
    return out.empty() ? "?" : out;
}

// A five-pointed star.
Sdf Star(Vec c, float outer, float inner, float rotation = 0) {
    std::vector<Vec> pts;
    for (int i = 0; i < 10; ++i) {
        float a = rotation + kPi * i / 5.0f - kPi / 2;
        float r = (i % 2 == 0) ? outer : inner;
        pts.push_back(Vec{c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return Canvas::Polygon(std::move(pts));
}

// A ring outline of a circle.
Sdf Ring(Vec c, float r, float width) {
    Sdf circle = Canvas::Circle(c, r);
    return [=](float x, float y) { return std::fabs(circle(x, y)) - width / 2; };
}

// Spotlight cone from above, added as light.
void Spotlight(Canvas& c, float cx, float topY, float spread, float strength, const Rgb& colour) {
    for (int y = 0; y < c.Height(); ++y) {
        float depth = (y - topY) / static_cast<float>(c.Height());
        if (depth <= 0)
            continue;
        float half = spread * depth * c.Width() + 6;
        for (int x = 0; x < c.Width(); ++x) {
            float off = std::fabs(x - cx) / half;
            if (off >= 1)
                continue;
            float k = (1 - off * off) * strength * (1.0f - 0.6f * depth);
            c.Add(x, y, colour, k);
        }
    }
}

void Crowd(Canvas& c, const Variation& v, float top, float bottom) {
    const int rows = 5;
    for (int r = 0; r < rows; ++r) {
        float y = top + (bottom - top) * r / rows;
        float size = 7 + r * 2.2f;
        int count = static_cast<int>(c.Width() / (size * 1.6f)) + 2;
        for (int i = 0; i < count; ++i) {
            float x = (i + v.Unit(1000 + r * 97 + i) * 0.6f) * size * 1.6f - size;
            float yy = y + v.Range(2000 + r * 97 + i, -2, 2);
            Rgb shade = Rgb::Hex(0x070910).Mix(Rgb::Hex(0x1A2038),
                                               static_cast<float>(v.Pick(3000 + r * 97 + i, 3)) * 0.2f);
            c.Fill(Canvas::Circle(Vec{x, yy}, size * 0.55f), shade, 1, int(x - size), int(yy - size),
                   int(x + size), int(yy + size));
            c.Fill(Canvas::Capsule(Vec{x - size * 0.3f, yy + size}, Vec{x + size * 0.3f, yy + size},
                                   size * 0.7f),
                   shade, 1, int(x - 2 * size), int(yy), int(x + 2 * size), int(yy + 2 * size));
        }
    }
    // Camera flashes.
    for (int i = 0; i < 5; ++i) {
        float x = v.Range(4000 + i, 10, c.Width() - 10.0f), y = v.Range(4100 + i, top, bottom);
        float s = v.Range(4200 + i, 1.5f, 3.5f);
        c.Glow(Canvas::Circle(Vec{x, y}, 1), kWhite, 0.9f, s * 3, int(x - 20), int(y - 20), int(x + 20),
               int(y + 20));
        c.Fill(Canvas::Capsule(Vec{x - s * 2, y}, Vec{x + s * 2, y}, 0.6f), kWhite, 0.8f, int(x - 20),
               int(y - 3), int(x + 20), int(y + 3));
        c.Fill(Canvas::Capsule(Vec{x, y - s * 2}, Vec{x, y + s * 2}, 0.6f), kWhite, 0.8f, int(x - 3),
               int(y - 20), int(x + 3), int(y + 20));
    }
}

void Ropes(Canvas& c, const Variation& v, float y0, float gap) {
    const std::uint32_t sets[][3] = {{0xD42A2A, 0xF2F4F8, 0x2A5BD4},
                                     {0xD42A2A, 0xD42A2A, 0xD42A2A},
                                     {0xF2F4F8, 0xF2F4F8, 0xF2F4F8},
                                     {0x2A5BD4, 0x2A5BD4, 0x2A5BD4},
                                     {0xE8B51E, 0x202020, 0xE8B51E}};
    const auto& set = sets[v.Pick(50, 5)];
    for (int i = 0; i < 3; ++i) {
        float y = y0 + gap * i;
        Rgb col = Rgb::Hex(set[i]);
        c.Fill(Canvas::Capsule(Vec{-10, y}, Vec{c.Width() + 10.0f, y + 2}, 2.2f), col.Scale(0.85f), 1, 0,
               int(y - 5), c.Width(), int(y + 8));
        c.Fill(Canvas::Capsule(Vec{-10, y - 1}, Vec{c.Width() + 10.0f, y + 1}, 0.8f), col.Mix(kWhite, 0.5f),
               0.7f, 0, int(y - 4), c.Width(), int(y + 4));
    }
}

}  // namespace

ArtPainter::ArtPainter(const std::string& fontFolder) {
    title_ = TTF_OpenFont((fontFolder + "/DejaVuSans-Bold.ttf").c_str(), 34);
    name_ = TTF_OpenFont((fontFolder + "/DejaVuSansCondensed-Bold.ttf").c_str(), 21);
    small_ = TTF_OpenFont((fontFolder + "/DejaVuSansCondensed-Bold.ttf").c_str(), 13);
    huge_ = TTF_OpenFont((fontFolder + "/DejaVuSans-Bold.ttf").c_str(), 64);
}

ArtPainter::~ArtPainter() {
    for (TTF_Font* f : {title_, name_, small_, huge_}) {
        if (f != nullptr)
            TTF_CloseFont(f);
    }
}

bool ArtPainter::Ready() const {
    return title_ && name_ && small_ && huge_;
}

Rgb ArtPainter::AlignmentColour(const std::string& a) {
    if (a == "Pure_Good" || a == "Heroic" || a == "Honorable")
        return Rgb::Hex(0x3D7BFF);
    if (a == "Dirty" || a == "Despicable" || a == "Pure_Evil")
        return Rgb::Hex(0xE0403A);
    return Rgb::Hex(0x9A8FB3);
}

Rgb ArtPainter::SchemeColour(int scheme, int part) {
    static const std::uint32_t colours[3][3] = {
        {0xC8102E, 0xF2F4F8, 0x1B1B1B}, {0x1E50C8, 0xFFD700, 0x0B1A3A}, {0x1C8C4E, 0xF2F4F8, 0x2B1B0E}};
    return Rgb::Hex(colours[((scheme % 3) + 3) % 3][((part % 3) + 3) % 3]);
}

void ArtPainter::Background(Canvas& c, const CardInfo& card, const Variation& v, bool ring) {
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    Rgb sky = Rgb::Hex(kSky[v.Pick(1, 6)]);
    if (card.kind == "Wrestler" && !card.alignment.empty())
        sky = sky.Mix(AlignmentColour(card.alignment).Scale(0.35f), 0.35f);
    c.VerticalGradient(sky, kGround);
    if (card.style == "Patriot") {
        // A flag across the back wall.
        for (int i = 0; i < 7; ++i) {
            Rgb col = (i % 2 == 0) ? Rgb::Hex(0xB22234) : Rgb::Hex(0xE8E8E8);
            float y = H * 0.12f + i * H * 0.045f;
            c.Fill(Canvas::RoundRect(W * 0.08f, y, W * 0.92f, y + H * 0.045f, 0), col, 0.22f, 0, int(y),
                   int(W), int(y + H * 0.05f));
        }
        c.Fill(Canvas::RoundRect(W * 0.08f, H * 0.12f, W * 0.42f, H * 0.12f + 4 * H * 0.045f, 0),
               Rgb::Hex(0x2A3F8C), 0.3f, 0, 0, int(W), int(H * 0.4f));
    }
    Spotlight(c, W * v.Range(2, 0.4f, 0.6f), -H * 0.1f, 0.55f, 0.22f, Rgb::Hex(0xFFF2D0));
    Spotlight(c, W * v.Range(3, -0.1f, 0.2f), -H * 0.05f, 0.3f, 0.08f, Rgb::Hex(0x9FB8FF));
    Spotlight(c, W * v.Range(4, 0.8f, 1.1f), -H * 0.05f, 0.3f, 0.08f, Rgb::Hex(0xFF9FD0));
    Crowd(c, v, H * 0.5f, H * 0.72f);
    if (ring) {
        // Ring apron and ropes.
        c.Fill(Canvas::RoundRect(-5, H * 0.76f, W + 5, H + 5, 0), Rgb::Hex(0x141A30), 1, 0, int(H * 0.75f),
               int(W), int(H));
        c.Fill(Canvas::RoundRect(-5, H * 0.76f, W + 5, H * 0.775f, 0), Rgb::Hex(0xC9CED8), 1, 0,
               int(H * 0.75f), int(W), int(H * 0.79f));
        Ropes(c, v, H * 0.56f, H * 0.055f);
    }
}

void ArtPainter::PaintFigure(Canvas& c, const Figure& f, const Rgb& rim, const Rgb& gear, const Rgb& boots,
                             bool glow) {
    const int pad = glow ? 36 : 4;
    const int x0 = std::max(0, f.x0 - pad), y0 = std::max(0, f.y0 - pad);
    const int x1 = std::min(c.Width(), f.x1 + pad), y1 = std::min(c.Height(), f.y1 + pad);
    if (x1 <= x0 || y1 <= y0)
        return;
    const Field body = Field::Sample(f.body, x0, y0, x1, y1);
    const Sdf bodySdf = body.AsSdf();
    if (glow)
        c.Glow(bodySdf, rim, 0.35f, 34, x0, y0, x1, y1);
    // Rim light on the upper-left edges, then the body lit from above.
    c.Fill(bodySdf, rim.Mix(kWhite, 0.25f), 1, x0, y0, x1, y1);
    const Sdf inside = [&body](float x, float y) {
        int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
        return std::max(body.At(ix - 2, iy - 2), body.At(ix, iy));
    };
    const float top = static_cast<float>(f.y0), span = static_cast<float>(std::max(1, f.y1 - f.y0));
    c.FillShaded(
        inside, [&](float, float y) { return Rgb::Hex(0x3A2C2A).Mix(Rgb::Hex(0x120E14), (y - top) / span); },
        1, x0, y0, x1, y1);
    const Sdf gearInside = [&](float x, float y) {
        float d = inside(x, y);
        return d > 1 ? d : std::max(f.trunks(x, y), d);
    };
    c.Fill(gearInside, gear.Scale(0.75f), 1, x0, y0, x1, y1);
    const Sdf bootsInside = [&](float x, float y) {
        float d = inside(x, y);
        return d > 1 ? d : std::max(f.boots(x, y), d);
    };
    c.Fill(bootsInside, boots.Scale(0.6f), 1, x0, y0, x1, y1);
    if (f.glowingEyes) {
        for (float side : {-1.0f, 1.0f}) {
            Vec eye{f.head.x + side * f.headRadius * 0.38f, f.head.y - f.headRadius * 0.05f};
            c.Glow(Canvas::Circle(eye, f.headRadius * 0.12f), Rgb::Hex(0x7CFF4F), 0.9f, f.headRadius * 0.6f,
                   int(eye.x - 20), int(eye.y - 20), int(eye.x + 20), int(eye.y + 20));
        }
    }
}

void ArtPainter::Subject(Canvas& c, const CardInfo& card, const Variation& v, float scale, float cx,
                         float cy) {
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    const Rgb kind = KindColour(card.kind);
    const Rgb rim = card.kind == "Wrestler" ? AlignmentColour(card.alignment) : kind;
    const Rgb gear = Rgb::Hex(kGear[v.Pick(20, 10)]);
    const Rgb boots = Rgb::Hex(kGear[v.Pick(21, 10)]);
    static const char* styles[] = {"Rassler", "Specimen", "Loner", "Hulk",    "Athlete",
                                   "Showman", "Bigmouth", "Flyer", "Patriot", "Ghoulie"};
    const float fh = H * 0.6f * scale;

    if (card.kind == "Wrestler") {
        Figure f(card.style, card.female, cx, cy, fh, v.Unit(3) < 0.5f, v);
        PaintFigure(c, f, rim, gear, boots, true);
        if (card.style == "Bigmouth") {
            Vec h = f.hand;
            c.Fill(Canvas::Capsule(h, Vec{h.x, h.y + fh * 0.08f}, fh * 0.012f), Rgb::Hex(0x2A2A30), 1,
                   int(h.x - 20), int(h.y - 20), int(h.x + 20), int(h.y + 40));
            c.Fill(Canvas::Circle(Vec{h.x, h.y - fh * 0.02f}, fh * 0.025f), Rgb::Hex(0x9AA0AA), 1,
                   int(h.x - 20), int(h.y - 20), int(h.x + 20), int(h.y + 20));
        }
    } else if (card.kind == "TagTeam" || card.kind == "Couple" || card.kind == "Feud") {
        const bool feud = card.kind == "Feud";
        for (int i = 0; i < 2; ++i) {
            const bool female = card.kind == "Couple" && i == 1;
            std::string style = styles[v.Pick(30 + i, 10)];
            if (style == "Flyer")
                style = "Athlete";
            Figure f(style, female, cx + (i == 0 ? -1 : 1) * W * 0.2f, cy, fh * 0.88f, i == 1,
                     Variation(SeedOf(card.id, 7 + i)));
            Rgb r = feud ? (i == 0 ? Rgb::Hex(0x3D7BFF) : Rgb::Hex(0xE0403A)) : rim;
            PaintFigure(c, f, r, i == 0 ? gear : boots, Rgb::Hex(0x202020), true);
        }
        if (feud) {
            // A lightning bolt between the two sides.
            Sdf bolt = Canvas::Polygon({Vec{cx + 10, cy - fh * 0.55f}, Vec{cx - 14, cy - fh * 0.12f},
                                        Vec{cx + 2, cy - fh * 0.12f}, Vec{cx - 10, cy + fh * 0.25f},
                                        Vec{cx + 16, cy - fh * 0.2f}, Vec{cx, cy - fh * 0.2f}});
            c.Glow(bolt, Rgb::Hex(0xFFD23F), 0.6f, 24, 0, 0, int(W), int(H));
            c.Fill(bolt, Rgb::Hex(0xFFE27A), 1, 0, 0, int(W), int(H));
        }
    } else if (card.kind == "Manager" || card.kind == "Commissioner") {
        static const std::uint32_t suits[] = {0x1A2238, 0x26262C, 0x3A1420, 0x14301E, 0x0C0C10, 0x3A2C1C};
        const Rgb suit = Rgb::Hex(suits[v.Pick(41, 6)]);
        Figure f("Loner", v.Unit(40) < 0.2f, cx, cy, fh, v.Unit(3) < 0.5f, v);
        PaintFigure(c, f, rim, suit.Scale(1.3f), Rgb::Hex(0x101010), true);
        // Jacket and tie over the torso, and a cane.
        Vec neck{f.head.x, f.head.y + f.headRadius * 1.6f};
        // A dark suit: broad shoulders narrowing to the waist, a shirt V and a tie in the kind colour.
        const float sw = fh * 0.15f, ww = fh * 0.1f, waist = cy + fh * 0.06f;
        Sdf jacket =
            Canvas::Union({Canvas::Polygon({Vec{neck.x - sw, neck.y + 2}, Vec{neck.x + sw, neck.y + 2},
                                            Vec{cx + ww, waist}, Vec{cx - ww, waist}}),
                           Canvas::Circle(Vec{neck.x - sw * 0.92f, neck.y + sw * 0.28f}, sw * 0.3f),
                           Canvas::Circle(Vec{neck.x + sw * 0.92f, neck.y + sw * 0.28f}, sw * 0.3f)});
        c.Fill(jacket, suit.Mix(rim, 0.12f), 1, 0, 0, int(W), int(H));
        c.Fill(Canvas::Polygon({Vec{neck.x - sw * 0.35f, neck.y + 2}, Vec{neck.x + sw * 0.35f, neck.y + 2},
                                Vec{neck.x, neck.y + fh * 0.16f}}),
               Rgb::Hex(0xE8EAF0), 1, 0, 0, int(W), int(H));
        c.Fill(Canvas::Polygon({Vec{neck.x - 4, neck.y + 3}, Vec{neck.x + 4, neck.y + 3},
                                Vec{neck.x + 3, neck.y + fh * 0.12f}, Vec{neck.x, neck.y + fh * 0.15f},
                                Vec{neck.x - 3, neck.y + fh * 0.12f}}),
               kind.Mix(Rgb::Hex(0xD42A2A), 0.6f), 1, 0, 0, int(W), int(H));
        Vec cane{cx + fh * 0.3f, cy - fh * 0.05f};
        c.Fill(Canvas::Capsule(cane, Vec{cane.x + 6, cy + fh * 0.45f}, 3), Rgb::Hex(0xE8C547), 1, 0, 0,
               int(W), int(H));
        c.Fill(Canvas::Circle(cane, 7), Rgb::Hex(0xFFE27A), 1, 0, 0, int(W), int(H));
    } else if (card.kind == "Match") {
        // The ring from the front, with two wrestlers in it.
        const float top = cy - fh * 0.05f, bottom = cy + fh * 0.42f;
        Sdf mat = Canvas::Polygon(
            {Vec{W * 0.18f, top}, Vec{W * 0.82f, top}, Vec{W * 0.98f, bottom}, Vec{W * 0.02f, bottom}});
        c.FillShaded(
            mat,
            [&](float, float y) {
                return Rgb::Hex(0xC9CED8).Mix(Rgb::Hex(0x7A8296), (y - top) / (bottom - top));
            },
            1, 0, 0, int(W), int(H));
        const float postH = fh * 0.3f;
        Vec posts[] = {{W * 0.18f, top}, {W * 0.82f, top}, {W * 0.02f, bottom}, {W * 0.98f, bottom}};
        for (int i = 0; i < 2; ++i) {
            c.Fill(Canvas::Capsule(posts[i], Vec{posts[i].x, posts[i].y - postH * 0.8f}, 3.5f),
                   Rgb::Hex(0x30343E), 1, 0, 0, int(W), int(H));
        }
        for (int r = 0; r < 3; ++r) {
            float k = 0.25f + 0.25f * r;
            c.Fill(Canvas::Capsule(Vec{posts[0].x, top - postH * 0.8f * k},
                                   Vec{posts[1].x, top - postH * 0.8f * k}, 1.6f),
                   Rgb::Hex(0xE6E6E6), 1, 0, 0, int(W), int(H));
        }
        std::string a = styles[v.Pick(60, 10)], b = styles[v.Pick(61, 10)];
        if (!card.style.empty() && card.style != "All")
            a = card.style;
        Figure f1(a, false, cx - W * 0.17f, top + fh * 0.05f, fh * 0.62f, false, v);
        Figure f2(b, false, cx + W * 0.17f, top + fh * 0.05f, fh * 0.62f, true,
                  Variation(SeedOf(card.id, 9)));
        PaintFigure(c, f1, Rgb::Hex(0x3D7BFF), gear, Rgb::Hex(0x202020), false);
        PaintFigure(c, f2, Rgb::Hex(0xE0403A), boots, Rgb::Hex(0x202020), false);
        const std::string name = Upper(card.name);
        if (name.find("CAGE") != std::string::npos) {
            for (int i = 0; i <= 12; ++i) {
                float x = W * 0.05f + i * W * 0.075f;
                c.Fill(Canvas::Capsule(Vec{x, top - fh * 0.5f}, Vec{x, bottom}, 1.2f), Rgb::Hex(0x8A8F9A),
                       0.8f, 0, 0, int(W), int(H));
            }
            for (int j = 0; j <= 8; ++j) {
                float y = top - fh * 0.5f + j * (bottom - top + fh * 0.5f) / 8;
                c.Fill(Canvas::Capsule(Vec{W * 0.05f, y}, Vec{W * 0.95f, y}, 1.2f), Rgb::Hex(0x8A8F9A), 0.8f,
                       0, 0, int(W), int(H));
            }
        } else if (name.find("LADDER") != std::string::npos) {
            for (float side : {-1.0f, 1.0f}) {
                c.Fill(Canvas::Capsule(Vec{cx + side * 16, bottom}, Vec{cx + side * 9, top - fh * 0.55f}, 3),
                       Rgb::Hex(0xB8BCC6), 1, 0, 0, int(W), int(H));
            }
            for (int j = 0; j < 8; ++j) {
                float y = bottom - j * (bottom - top + fh * 0.5f) / 8;
                c.Fill(Canvas::Capsule(Vec{cx - 14, y}, Vec{cx + 14, y}, 2), Rgb::Hex(0xB8BCC6), 1, 0, 0,
                       int(W), int(H));
            }
        }
        c.Glow(Star(Vec{cx, top - fh * 0.42f}, 18, 8), kind, 0.4f, 30, 0, 0, int(W), int(H));
        c.Fill(Star(Vec{cx, top - fh * 0.42f}, 18, 8), kind.Mix(kWhite, 0.3f), 1, 0, 0, int(W), int(H));
    } else if (card.kind == "MicSpot") {
        const float gy = cy - fh * 0.35f, gr = fh * 0.13f;
        for (int i = 1; i <= 3; ++i) {
            Sdf arc = Ring(Vec{cx, gy}, gr + i * fh * 0.07f, 4);
            Sdf sides = [=](float x, float y) {
                return std::max(arc(x, y), -(std::fabs(x - cx) - gr * 1.1f));
            };
            c.Fill(sides, kind, 0.9f - i * 0.2f, 0, 0, int(W), int(H));
        }
        c.Fill(Canvas::Capsule(Vec{cx, gy + gr}, Vec{cx + fh * 0.02f, cy + fh * 0.35f}, fh * 0.035f),
               Rgb::Hex(0x24262E), 1, 0, 0, int(W), int(H));
        c.Fill(Canvas::Capsule(Vec{cx - fh * 0.012f, gy + gr}, Vec{cx - fh * 0.005f, cy + fh * 0.35f},
                               fh * 0.008f),
               Rgb::Hex(0x8A8F9A), 1, 0, 0, int(W), int(H));
        c.Fill(Canvas::Circle(Vec{cx, gy}, gr), Rgb::Hex(0x8A8F9A), 1, 0, 0, int(W), int(H));
        for (int i = -4; i <= 4; ++i) {
            Sdf line =
                Canvas::Capsule(Vec{cx + i * gr * 0.22f, gy - gr}, Vec{cx + i * gr * 0.22f, gy + gr}, 1);
            Sdf inside = Canvas::Circle(Vec{cx, gy}, gr - 3);
            c.Fill([=](float x, float y) { return std::max(line(x, y), inside(x, y)); }, Rgb::Hex(0x3A3E48),
                   1, 0, 0, int(W), int(H));
        }
        c.Fill(Canvas::Circle(Vec{cx - gr * 0.35f, gy - gr * 0.35f}, gr * 0.25f), kWhite, 0.35f, 0, 0, int(W),
               int(H));
    } else if (card.kind == "Skit") {
        // A backstage door with a star, and a camera watching it.
        const float side = v.Unit(90) < 0.5f ? 1.0f : -1.0f;
        const float dx = cx - side * W * 0.12f;
        static const std::uint32_t doors[] = {0x7A5038, 0x4A5A7A, 0x7A3A3A, 0x3A6A5A, 0x6A6A70};
        const Rgb door = Rgb::Hex(doors[v.Pick(91, 5)]);
        // Light spilling from the half-open door.
        c.Fill(Canvas::Polygon({Vec{dx - fh * 0.17f, cy + fh * 0.4f}, Vec{dx + fh * 0.17f, cy + fh * 0.4f},
                                Vec{dx + fh * 0.4f, cy + fh * 0.62f}, Vec{dx - fh * 0.4f, cy + fh * 0.62f}}),
               Rgb::Hex(0xFFE8B0), 0.18f, 0, 0, int(W), int(H));
        c.Fill(Canvas::RoundRect(dx - fh * 0.2f, cy - fh * 0.55f, dx + fh * 0.2f, cy + fh * 0.4f, 4),
               door.Scale(0.7f), 1, 0, 0, int(W), int(H));
        c.Fill(Canvas::RoundRect(dx - fh * 0.17f, cy - fh * 0.52f, dx + fh * 0.17f, cy + fh * 0.4f, 3), door,
               1, 0, 0, int(W), int(H));
        if (v.Unit(92) < 0.6f) {
            c.Fill(Star(Vec{dx, cy - fh * 0.3f}, fh * 0.09f, fh * 0.04f), Rgb::Hex(0xFFD23F), 1, 0, 0, int(W),
                   int(H));
        } else {
            c.Fill(Canvas::RoundRect(dx - fh * 0.11f, cy - fh * 0.36f, dx + fh * 0.11f, cy - fh * 0.24f, 2),
                   Rgb::Hex(0xF2F4F8), 1, 0, 0, int(W), int(H));
        }
        c.Fill(Canvas::Circle(Vec{dx + side * fh * 0.12f, cy}, 4), Rgb::Hex(0xE8C547), 1, 0, 0, int(W),
               int(H));
        if (card.id >= 292 && card.id <= 296) {
            // Attack skits: a folding chair left on the floor.
            const float chx = dx + side * fh * 0.05f, chy = cy + fh * 0.48f;
            c.Fill(Canvas::Capsule(Vec{chx - 18, chy - 30}, Vec{chx + 14, chy + 8}, 3), Rgb::Hex(0xB8BCC6), 1,
                   0, 0, int(W), int(H));
            c.Fill(Canvas::Capsule(Vec{chx + 14, chy - 30}, Vec{chx - 18, chy + 8}, 3), Rgb::Hex(0x9AA0AA), 1,
                   0, 0, int(W), int(H));
            c.Fill(Canvas::RoundRect(chx - 24, chy - 40, chx + 20, chy - 28, 3), Rgb::Hex(0xC7CCD6), 1, 0, 0,
                   int(W), int(H));
        }
        const float kx = cx + side * W * 0.22f, ky = cy - fh * 0.12f;
        c.Fill(Canvas::Capsule(Vec{kx, ky}, Vec{kx - fh * 0.12f, cy + fh * 0.4f}, 2.5f), Rgb::Hex(0x2A2C34),
               1, 0, 0, int(W), int(H));
        c.Fill(Canvas::Capsule(Vec{kx, ky}, Vec{kx + fh * 0.12f, cy + fh * 0.4f}, 2.5f), Rgb::Hex(0x2A2C34),
               1, 0, 0, int(W), int(H));
        c.Fill(Canvas::RoundRect(kx - fh * 0.1f, ky - fh * 0.12f, kx + fh * 0.12f, ky + fh * 0.02f, 5),
               Rgb::Hex(0x1A1C22), 1, 0, 0, int(W), int(H));
        c.Fill(Canvas::Circle(Vec{kx - fh * 0.14f, ky - fh * 0.05f}, fh * 0.05f), Rgb::Hex(0x30343E), 1, 0, 0,
               int(W), int(H));
        c.Glow(Canvas::Circle(Vec{kx + fh * 0.08f, ky - fh * 0.09f}, 2), Rgb::Hex(0xFF3030), 0.9f, 10, 0, 0,
               int(W), int(H));
        c.Glow(Canvas::RoundRect(dx - fh * 0.2f, cy - fh * 0.55f, dx + fh * 0.2f, cy + fh * 0.4f, 4), kind,
               0.25f, 30, 0, 0, int(W), int(H));
    } else if (card.kind == "Venue") {
        const float bw = W * v.Range(70, 0.55f, 0.8f), bh = fh * v.Range(71, 0.35f, 0.5f);
        const float base = cy + fh * 0.4f;
        for (int i = 0; i < 3; ++i) {
            float a = v.Range(72 + i, -0.5f, 0.5f);
            Sdf beam = Canvas::Polygon({Vec{cx + (i - 1) * bw * 0.3f, base - bh},
                                        Vec{cx + (i - 1) * bw * 0.3f + 4, base - bh},
                                        Vec{cx + (i - 1) * bw * 0.3f + std::sin(a) * H + 40, -10},
                                        Vec{cx + (i - 1) * bw * 0.3f + std::sin(a) * H - 40, -10}});
            c.Fill(beam, Rgb::Hex(0xFFF2D0), 0.12f, 0, 0, int(W), int(H));
        }
        c.Fill(Canvas::Ellipse(Vec{cx, base - bh}, bw * 0.5f, bh * 0.45f), Rgb::Hex(0x2A3048), 1, 0, 0,
               int(W), int(H));
        c.Fill(Canvas::RoundRect(cx - bw * 0.5f, base - bh, cx + bw * 0.5f, base, 2), Rgb::Hex(0x222840), 1,
               0, 0, int(W), int(H));
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 8; ++col) {
                if (v.Unit(80 + row * 8 + col) < 0.25f)
                    continue;
                float x = cx - bw * 0.44f + col * bw * 0.88f / 7.5f, y = base - bh * 0.85f + row * bh * 0.25f;
                c.Fill(Canvas::RoundRect(x, y, x + bw * 0.06f, y + bh * 0.12f, 1), Rgb::Hex(0xFFD98A), 0.9f,
                       0, 0, int(W), int(H));
            }
        }
        c.Fill(Canvas::RoundRect(cx - bw * 0.3f, base - bh * 1.28f, cx + bw * 0.3f, base - bh * 1.05f, 4),
               kind.Scale(0.7f), 1, 0, 0, int(W), int(H));
        if (small_ != nullptr)
            c.Text(small_, Upper(card.name), int(cx), int(base - bh * 1.165f), int(bw * 0.56f), kWhite,
                   false);
    } else if (card.kind == "Sponsor" || card.kind == "Merch") {
        const float r = fh * 0.3f;
        Vec centre{cx, cy - fh * 0.12f};
        if (card.kind == "Merch") {
            Sdf shirt = Canvas::Polygon(
                {Vec{cx - r * 0.55f, centre.y - r}, Vec{cx - r * 0.2f, centre.y - r},
                 Vec{cx, centre.y - r * 0.85f}, Vec{cx + r * 0.2f, centre.y - r},
                 Vec{cx + r * 0.55f, centre.y - r}, Vec{cx + r * 1.1f, centre.y - r * 0.5f},
                 Vec{cx + r * 0.8f, centre.y - r * 0.2f}, Vec{cx + r * 0.6f, centre.y - r * 0.35f},
                 Vec{cx + r * 0.6f, centre.y + r}, Vec{cx - r * 0.6f, centre.y + r},
                 Vec{cx - r * 0.6f, centre.y - r * 0.35f}, Vec{cx - r * 0.8f, centre.y - r * 0.2f},
                 Vec{cx - r * 1.1f, centre.y - r * 0.5f}});
            c.Glow(shirt, kind, 0.3f, 30, 0, 0, int(W), int(H));
            c.Fill(shirt, gear, 1, 0, 0, int(W), int(H));
            c.Fill(Star(Vec{cx, centre.y}, r * 0.35f, r * 0.15f), gear.Mix(kWhite, 0.7f), 1, 0, 0, int(W),
                   int(H));
        } else {
            c.Glow(Canvas::Circle(centre, r), kind, 0.35f, 30, 0, 0, int(W), int(H));
            c.Fill(Canvas::Circle(centre, r), kind, 1, 0, 0, int(W), int(H));
            c.Fill(Canvas::Circle(centre, r * 0.86f), gear.Scale(0.7f), 1, 0, 0, int(W), int(H));
            c.Fill(Ring(centre, r * 0.74f, 2), kind.Mix(kWhite, 0.4f), 1, 0, 0, int(W), int(H));
            if (huge_ != nullptr)
                c.Text(huge_, Initials(card.name), int(centre.x), int(centre.y - r * 0.08f), int(r * 1.3f),
                       kWhite, true);
            c.Fill(Canvas::Polygon(
                       {Vec{cx - r * 1.1f, centre.y + r * 0.7f}, Vec{cx + r * 1.1f, centre.y + r * 0.7f},
                        Vec{cx + r * 0.95f, centre.y + r * 1.0f}, Vec{cx - r * 0.95f, centre.y + r * 1.0f}}),
                   kind.Scale(0.8f), 1, 0, 0, int(W), int(H));
        }
    } else if (card.kind == "Federation") {
        // The logo in its first scheme, hung in the lights; card.style holds its lettering.
        std::unique_ptr<Canvas> logo = LogoPreview(card.id, 0, card.style);
        const int size = static_cast<int>(W * 0.8f);
        const float ly = cy - fh * 0.12f;
        c.Glow(Canvas::Circle(Vec{cx, ly}, size * 0.35f), kind, 0.3f, 40, 0, 0, int(W), int(H));
        c.Draw(*logo, static_cast<int>(cx) - size / 2, static_cast<int>(ly) - size / 2, size, size);
    } else {
        c.Fill(Star(Vec{cx, cy - fh * 0.1f}, fh * 0.25f, fh * 0.1f), kind, 1, 0, 0, int(W), int(H));
    }
}

void ArtPainter::Frame(Canvas& c, const CardInfo& card, const Variation&) {
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    const Rgb colour = card.kind == "Wrestler" ? AlignmentColour(card.alignment) : KindColour(card.kind);
    const float band = 8;
    Sdf outer = Canvas::RoundRect(0, 0, W, H, 18);
    Sdf inner = Canvas::RoundRect(band, band, W - band, H - band, 10);
    c.FillShaded(
        Canvas::Subtract(outer, inner),
        [&](float, float y) { return colour.Mix(kWhite, 0.35f).Mix(colour.Scale(0.55f), y / H); }, 1, 0, 0,
        int(W), int(H));
    c.Fill(Canvas::Subtract(Canvas::RoundRect(band - 1, band - 1, W - band + 1, H - band + 1, 11), inner),
           Rgb::Hex(0x05060A), 0.8f, 0, 0, int(W), int(H));
    c.Fill(Canvas::Subtract(Canvas::RoundRect(2, 2, W - 2, H - 2, 16),
                            Canvas::RoundRect(3.5f, 3.5f, W - 3.5f, H - 3.5f, 15)),
           kWhite, 0.35f, 0, 0, int(W), int(H));

    // Name banner.
    const float by0 = H * 0.82f, by1 = H * 0.93f;
    Sdf banner =
        Canvas::Polygon({Vec{band + 2, by0}, Vec{W - band - 2, by0}, Vec{W - band - 12, (by0 + by1) / 2},
                         Vec{W - band - 2, by1}, Vec{band + 2, by1}, Vec{band + 12, (by0 + by1) / 2}});
    c.FillShaded(
        banner,
        [&](float, float y) { return colour.Scale(0.45f).Mix(colour.Scale(0.2f), (y - by0) / (by1 - by0)); },
        1, 0, int(by0 - 2), int(W), int(by1 + 2));
    c.Fill(Canvas::Capsule(Vec{band + 8, by0 + 1}, Vec{W - band - 8, by0 + 1}, 1), colour.Mix(kWhite, 0.5f),
           0.9f, 0, int(by0 - 3), int(W), int(by0 + 4));
    if (name_ != nullptr)
        c.Text(name_, card.name.empty() ? "RINGSIDE" : card.name, int(W / 2), int((by0 + by1) / 2),
               int(W - 2 * band - 36), Rgb::Hex(0xF2F4F8), true);

    // Kind or style tab at the top left.
    std::string tab = card.kind == "Wrestler" ? card.style : card.kind;
    if (tab == "MicSpot")
        tab = "Mic Spot";
    if (tab == "TagTeam")
        tab = "Tag Team";
    if (tab.empty() || tab == "All")
        tab = card.kind == "Wrestler" ? "Wrestler" : tab;
    if (small_ != nullptr && !tab.empty()) {
        int tw = 0, th = 0;
        TTF_SizeUTF8(small_, Upper(tab).c_str(), &tw, &th);
        float w = static_cast<float>(tw) + 22;
        c.Fill(Canvas::RoundRect(band + 5, band + 5, band + 5 + w, band + 25, 10), colour.Scale(0.3f), 0.9f,
               0, 0, int(W), 60);
        c.Text(small_, Upper(tab), int(band + 5 + w / 2), int(band + 15), int(w), colour.Mix(kWhite, 0.6f),
               false);
    }

    // Rarity gem at the top right.
    if (!card.rarity.empty()) {
        bool sparkle = false;
        Rgb gem = RarityColour(card.rarity, sparkle);
        Vec g{W - band - 16, band + 16};
        auto diamond = [&](float r) {
            return Canvas::Polygon(
                {Vec{g.x, g.y - r}, Vec{g.x + r * 0.8f, g.y}, Vec{g.x, g.y + r}, Vec{g.x - r * 0.8f, g.y}});
        };
        if (sparkle)
            c.Glow(diamond(12), gem, 0.7f, 20, int(g.x - 40), int(g.y - 40), int(g.x + 40), int(g.y + 40));
        c.Fill(diamond(15), Rgb::Hex(0x05060A), 1, int(g.x - 20), int(g.y - 20), int(g.x + 20),
               int(g.y + 20));
        c.Fill(diamond(12), gem, 1, int(g.x - 20), int(g.y - 20), int(g.x + 20), int(g.y + 20));
        c.Fill(Canvas::Polygon({Vec{g.x, g.y - 12}, Vec{g.x + 9.6f, g.y}, Vec{g.x, g.y}}), kWhite, 0.45f,
               int(g.x - 20), int(g.y - 20), int(g.x + 20), int(g.y + 20));
    }
    c.ClipTo(outer);
}

std::unique_ptr<Canvas> ArtPainter::Front(const CardInfo& card) {
    auto c = std::make_unique<Canvas>(kCardWidth, kCardHeight);
    Variation v(SeedOf(card.id));
    const bool ring = card.kind == "Wrestler" || card.kind == "TagTeam" || card.kind == "Couple" ||
                      card.kind == "Manager" || card.kind == "Feud";
    Background(*c, card, v, ring);
    const float H = static_cast<float>(kCardHeight);
    const float pelvis = card.kind == "Wrestler" || ring ? H * 0.8f - 0.46f * 0.6f * H : H * 0.55f;
    Subject(*c, card, v, 1.0f, kCardWidth / 2.0f, pelvis);
    Frame(*c, card, v);
    return c;
}

std::unique_ptr<Canvas> ArtPainter::Head(const CardInfo& card) {
    auto c = std::make_unique<Canvas>(kHeadSize, kHeadSize);
    Variation v(SeedOf(card.id));
    const Rgb colour = card.kind == "Wrestler" ? AlignmentColour(card.alignment) : KindColour(card.kind);
    c->VerticalGradient(Rgb::Hex(kSky[v.Pick(1, 6)]).Mix(colour.Scale(0.5f), 0.3f), kGround);
    Spotlight(*c, kHeadSize * 0.5f, -20, 0.6f, 0.25f, Rgb::Hex(0xFFF2D0));
    if (card.kind == "Wrestler") {
        const float fh = kHeadSize * 3.2f;
        Figure f(card.style == "Flyer" ? "All" : card.style, card.female, kHeadSize * 0.5f,
                 kHeadSize * 0.46f + fh * 0.59f, fh, v.Unit(3) < 0.5f, v);
        PaintFigure(*c, f, colour, Rgb::Hex(kGear[v.Pick(20, 10)]), Rgb::Hex(0x202020), true);
    } else {
        std::unique_ptr<Canvas> front = Front(card);
        c->Draw(*front, (kHeadSize - 90) / 2, 2, 90, 126);
    }
    const float S = static_cast<float>(kHeadSize);
    c->Fill(Canvas::Subtract(Canvas::RoundRect(0, 0, S, S, 16), Canvas::RoundRect(4, 4, S - 4, S - 4, 13)),
            colour, 1, 0, 0, kHeadSize, kHeadSize);
    c->ClipTo(Canvas::RoundRect(0, 0, S, S, 16));
    return c;
}

std::unique_ptr<Canvas> ArtPainter::Battle(const CardInfo& card) {
    auto c = std::make_unique<Canvas>(kBattleWidth, kBattleHeight);
    Variation v(SeedOf(card.id));
    const float fh = kBattleHeight * 0.74f;
    Figure f(card.style, card.female, kBattleWidth * 0.5f, kBattleHeight * 0.94f - fh * 0.46f, fh, false, v);
    PaintFigure(*c, f, AlignmentColour(card.alignment), Rgb::Hex(kGear[v.Pick(20, 10)]),
                Rgb::Hex(kGear[v.Pick(21, 10)]), true);
    return c;
}

std::unique_ptr<Canvas> ArtPainter::Loading(int number) {
    CardInfo scene;
    scene.id = -number;
    scene.kind = "Match";
    scene.name = "RINGSIDE";
    return Front(scene);
}

std::unique_ptr<Canvas> ArtPainter::LogoLayer(int shape, int layer, const std::string& lettering) {
    const int S = 256;
    auto c = std::make_unique<Canvas>(S, S);
    const float m = S / 2.0f;
    const int f = ((shape % 4) + 4) % 4;
    Sdf ground;
    switch (f) {
        case 0:
            ground = Canvas::Circle(Vec{m, m}, 118);
            break;
        case 1:
            ground = Canvas::Polygon({Vec{20, 24}, Vec{236, 24}, Vec{228, 150}, Vec{m, 240}, Vec{28, 150}});
            break;
        case 2:
            ground = Star(Vec{m, m + 8}, 124, 70);
            break;
        default: {
            std::vector<Vec> hex;
            for (int i = 0; i < 6; ++i)
                hex.push_back(Vec{m + 120 * std::cos(kPi / 3 * i), m + 120 * std::sin(kPi / 3 * i)});
            ground = Canvas::Polygon(hex);
        }
    }
    if (layer == 0) {
        c->Fill(ground, kWhite, 1, 0, 0, S, S);
    } else if (layer == 1) {
        // The emblem: a ring of the ground's shape with a figure of its own inside.
        Sdf band = [ground](float x, float y) { return std::fabs(ground(x, y) + 12) - 5; };
        c->Fill(band, kWhite, 1, 0, 0, S, S);
        Sdf emblem;
        if (f == 0)
            emblem = Star(Vec{m, 70}, 34, 14);
        else if (f == 1)
            emblem = Canvas::Polygon({Vec{m - 40, 90}, Vec{m - 40, 50}, Vec{m - 20, 72}, Vec{m, 40},
                                      Vec{m + 20, 72}, Vec{m + 40, 50}, Vec{m + 40, 90}});
        else if (f == 2)
            emblem = Canvas::Polygon({Vec{m + 14, 36}, Vec{m - 24, 92}, Vec{m - 2, 92}, Vec{m - 14, 132},
                                      Vec{m + 26, 76}, Vec{m + 4, 76}});
        else
            emblem = Canvas::Union(
                {Canvas::Capsule(Vec{m - 50, 70}, Vec{m + 50, 70}, 10), Canvas::Circle(Vec{m, 70}, 26)});
        c->Fill(emblem, kWhite, 1, 0, 0, S, S);
    } else {
        if (huge_ != nullptr)
            c->Text(huge_, lettering, int(m), int(m + 40), 200, kWhite, false);
    }
    return c;
}

std::unique_ptr<Canvas> ArtPainter::LogoPreview(int shape, int scheme, const std::string& lettering) {
    auto c = std::make_unique<Canvas>(256, 256);
    for (int layer = 0; layer < 3; ++layer) {
        std::unique_ptr<Canvas> l = LogoLayer(shape, layer, lettering);
        Rgb tint = SchemeColour(scheme, layer == 0 ? 2 : (layer == 1 ? 0 : 1));
        if (layer == 0)
            tint = SchemeColour(scheme, 2);
        SDL_SetSurfaceColorMod(l->Surface(), static_cast<Uint8>(tint.r * 255),
                               static_cast<Uint8>(tint.g * 255), static_cast<Uint8>(tint.b * 255));
        c->Draw(*l, 0, 0, 256, 256);
    }
    return c;
}

std::unique_ptr<Canvas> ArtPainter::FedComCard(const FedComArt& art) {
    CardInfo card;
    card.id = art.commissioner ? 5000 + art.index : art.index;
    card.kind = art.commissioner ? "Commissioner" : "Federation";
    card.name = art.name;
    card.style = art.acronym;
    return Front(card);
}

std::unique_ptr<Canvas> ArtPainter::ProgrammeIcon(const ProgrammeArt& programme) {
    const int S = 128;
    auto c = std::make_unique<Canvas>(S, S);
    Variation v(SeedOf(programme.month * 16 + programme.index, 77));
    // Months run through the year's colours: winter blues, spring greens, summer golds, autumn reds.
    static const std::uint32_t months[] = {0x2A5BD4, 0x3A7BD4, 0x1E9E6A, 0x2FBF71, 0x7AC74F, 0xE8B51E,
                                           0xF2A01E, 0xE86A1E, 0xD44A2A, 0xB3202A, 0x7A2AD4, 0x4A3AB4};
    const Rgb colour = Rgb::Hex(months[((programme.month % 12) + 12) % 12]);
    const float s = static_cast<float>(S);
    c->VerticalGradient(colour.Scale(0.55f), kGround);
    Spotlight(*c, s * v.Range(1, 0.3f, 0.7f), -10, 0.5f, 0.3f, Rgb::Hex(0xFFF2D0));
    c->Glow(Star(Vec{s / 2, s * 0.42f}, s * 0.3f, s * 0.13f, v.Range(2, -0.2f, 0.2f)), colour, 0.5f, 20, 0, 0,
            S, S);
    c->Fill(Star(Vec{s / 2, s * 0.42f}, s * 0.3f, s * 0.13f, v.Range(2, -0.2f, 0.2f)),
            colour.Mix(kWhite, 0.35f), 1, 0, 0, S, S);
    if (title_ != nullptr)
        c->Text(title_, Initials(programme.name), S / 2, static_cast<int>(s * 0.43f),
                static_cast<int>(s * 0.4f), Rgb::Hex(0x10131F), false);
    c->Fill(Canvas::RoundRect(8, s * 0.74f, s - 8, s * 0.92f, 6), colour.Scale(0.35f), 1, 0, 0, S, S);
    if (small_ != nullptr)
        c->Text(small_, "P4V", S / 2, static_cast<int>(s * 0.83f), S - 24, Rgb::Hex(0xFFD700), false);
    c->Fill(Canvas::Subtract(Canvas::RoundRect(0, 0, s, s, 16), Canvas::RoundRect(4, 4, s - 4, s - 4, 13)),
            colour, 1, 0, 0, S, S);
    c->ClipTo(Canvas::RoundRect(0, 0, s, s, 16));
    return c;
}

std::unique_ptr<Canvas> ArtPainter::Belt(int index) {
    const int W = 320, H = 140;
    auto c = std::make_unique<Canvas>(W, H);
    static const std::uint32_t straps[] = {0x7A1418, 0x1A2A6A, 0x141414, 0x242424, 0xF2F2F2};
    static const std::uint32_t plates[] = {0xE8C547, 0xC7CCD6, 0xE8C547, 0xC7CCD6, 0xE8C547};
    static const char* labels[] = {"TAG TEAM", "TELEVISION", "WORLD", "CRUISER", "LADIES"};
    const int i = ((index % 5) + 5) % 5;
    const Rgb strap = Rgb::Hex(straps[i]), plate = Rgb::Hex(plates[i]);
    c->Fill(Canvas::RoundRect(4, 44, W - 4, 96, 20), strap, 1, 0, 0, W, H);
    for (int k = 0; k < 24; ++k) {
        float x = 18 + k * 12.0f;
        c->Fill(Canvas::Circle(Vec{x, 50}, 1.4f), plate, 0.8f, 0, 0, W, H);
        c->Fill(Canvas::Circle(Vec{x, 90}, 1.4f), plate, 0.8f, 0, 0, W, H);
    }
    for (float side : {-1.0f, 1.0f}) {
        float x = W / 2.0f + side * 104;
        c->FillShaded(
            Canvas::RoundRect(x - 22, 50, x + 22, 90, 8),
            [&](float, float y) { return plate.Mix(plate.Scale(0.55f), (y - 50) / 40); }, 1, 0, 0, W, H);
        c->Fill(Star(Vec{x, 70}, 10, 4), plate.Scale(0.5f), 1, 0, 0, W, H);
    }
    Sdf centre = i == 2
                     ? Canvas::Polygon({Vec{W / 2.0f - 78, 14}, Vec{W / 2.0f + 78, 14},
                                        Vec{W / 2.0f + 66, 108}, Vec{W / 2.0f, 134}, Vec{W / 2.0f - 66, 108}})
                     : Canvas::Ellipse(Vec{W / 2.0f, 70}, 76, 60);
    c->Glow(centre, plate, 0.25f, 10, 0, 0, W, H);
    c->FillShaded(
        centre, [&](float, float y) { return plate.Mix(kWhite, 0.4f).Mix(plate.Scale(0.5f), y / H); }, 1, 0,
        0, W, H);
    c->Fill([&](float x, float y) { return std::fabs(centre(x, y) + 7) - 2; }, plate.Scale(0.45f), 1, 0, 0, W,
            H);
    c->Fill(Star(Vec{W / 2.0f, 44}, 14, 6), strap, 1, 0, 0, W, H);
    if (small_ != nullptr)
        c->Text(small_, labels[i], W / 2, 74, 120, strap.Scale(0.8f), false);
    if (small_ != nullptr)
        c->Text(small_, "CHAMPION", W / 2, 94, 110, strap.Scale(0.8f), false);
    c->Fill(Canvas::Circle(Vec{W / 2.0f - 40, 62}, 4), Rgb::Hex(0xE0403A), 1, 0, 0, W, H);
    c->Fill(Canvas::Circle(Vec{W / 2.0f + 40, 62}, 4), Rgb::Hex(0x3D7BFF), 1, 0, 0, W, H);
    return c;
}

const std::vector<std::string>& ArtPainter::IconNames() {
    static const std::vector<std::string> names = {"cash",
                                                   "token",
                                                   "gimmick_token",
                                                   "inbox_full",
                                                   "inbox_empty",
                                                   "achievements_full",
                                                   "achievements_empty",
                                                   "star",
                                                   "star_empty",
                                                   "dud",
                                                   "favorite",
                                                   "favorite2",
                                                   "injured",
                                                   "lock",
                                                   "tv",
                                                   "ppv"};
    return names;
}

std::unique_ptr<Canvas> ArtPainter::Icon(const std::string& name) {
    const int S = 96;
    auto c = std::make_unique<Canvas>(S, S);
    const float m = S / 2.0f;
    auto coin = [&](const Rgb& col, const std::string& mark) {
        c->Fill(Canvas::Circle(Vec{m, m}, 40), col.Scale(0.6f), 1, 0, 0, S, S);
        c->Fill(Canvas::Circle(Vec{m, m - 2}, 38), col, 1, 0, 0, S, S);
        c->Fill(Ring(Vec{m, m - 2}, 30, 3), col.Scale(0.7f), 1, 0, 0, S, S);
        if (title_ != nullptr)
            c->Text(title_, mark, int(m), int(m - 2), 50, col.Scale(0.45f), false);
    };
    if (name == "cash") {
        c->Fill(Canvas::RoundRect(8, 24, 88, 72, 6), Rgb::Hex(0x008A34), 1, 0, 0, S, S);
        c->Fill(Canvas::RoundRect(12, 28, 84, 68, 4), Rgb::Hex(0x00BA46), 1, 0, 0, S, S);
        c->Fill(Canvas::Circle(Vec{m, m}, 14), Rgb::Hex(0x008A34), 1, 0, 0, S, S);
        if (title_ != nullptr)
            c->Text(title_, "$", int(m), int(m), 30, Rgb::Hex(0xDFFFE8), false);
    } else if (name == "token") {
        coin(Rgb::Hex(0xFFD700), "T");
    } else if (name == "gimmick_token") {
        coin(Rgb::Hex(0xB07CFF), "G");
    } else if (name == "inbox_full" || name == "inbox_empty") {
        const bool full = name == "inbox_full";
        Rgb col = full ? Rgb::Hex(0xF2F4F8) : Rgb::Hex(0x7A8296);
        c->Fill(Canvas::RoundRect(10, 24, 86, 76, 6), col, 1, 0, 0, S, S);
        c->Fill(Canvas::Subtract(Canvas::Polygon({Vec{10, 26}, Vec{86, 26}, Vec{m, 58}}),
                                 Canvas::Polygon({Vec{18, 26}, Vec{78, 26}, Vec{m, 50}})),
                col.Scale(0.5f), 1, 0, 0, S, S);
        if (full)
            c->Fill(Canvas::Circle(Vec{80, 24}, 12), Rgb::Hex(0xFF0000), 1, 0, 0, S, S);
    } else if (name == "achievements_full" || name == "achievements_empty") {
        Rgb col = name == "achievements_full" ? Rgb::Hex(0xFFD700) : Rgb::Hex(0x7A8296);
        c->Fill(Canvas::Polygon({Vec{24, 14}, Vec{72, 14}, Vec{66, 50}, Vec{m, 60}, Vec{30, 50}}), col, 1, 0,
                0, S, S);
        c->Fill(Ring(Vec{22, 30}, 12, 5), col, 1, 0, 0, S, S);
        c->Fill(Ring(Vec{74, 30}, 12, 5), col, 1, 0, 0, S, S);
        c->Fill(Canvas::Capsule(Vec{m, 58}, Vec{m, 72}, 5), col.Scale(0.8f), 1, 0, 0, S, S);
        c->Fill(Canvas::RoundRect(28, 72, 68, 84, 3), col.Scale(0.7f), 1, 0, 0, S, S);
    } else if (name == "star" || name == "star_empty") {
        Rgb col = name == "star" ? Rgb::Hex(0xFFD700) : Rgb::Hex(0x3A4058);
        c->Fill(Star(Vec{m, m + 3}, 42, 18), col.Scale(0.7f), 1, 0, 0, S, S);
        c->Fill(Star(Vec{m, m + 1}, 38, 16), col, 1, 0, 0, S, S);
    } else if (name == "dud") {
        c->Fill(Star(Vec{m, m + 1}, 38, 16), Rgb::Hex(0x3A4058), 1, 0, 0, S, S);
        c->Fill(Canvas::Capsule(Vec{24, 24}, Vec{72, 72}, 6), Rgb::Hex(0xFF0000), 1, 0, 0, S, S);
        c->Fill(Canvas::Capsule(Vec{72, 24}, Vec{24, 72}, 6), Rgb::Hex(0xFF0000), 1, 0, 0, S, S);
    } else if (name == "favorite" || name == "favorite2") {
        Rgb col = name == "favorite" ? Rgb::Hex(0xFF4F7A) : Rgb::Hex(0x549CFD);
        Sdf heart = Canvas::Union({Canvas::Circle(Vec{34, 38}, 18), Canvas::Circle(Vec{62, 38}, 18),
                                   Canvas::Polygon({Vec{17, 44}, Vec{79, 44}, Vec{m, 82}})});
        c->Fill(heart, col, 1, 0, 0, S, S);
        c->Fill(Canvas::Circle(Vec{30, 32}, 6), Rgb{1, 1, 1}, 0.4f, 0, 0, S, S);
    } else if (name == "injured") {
        c->Fill(Canvas::Circle(Vec{m, m}, 40), Rgb::Hex(0xF2F4F8), 1, 0, 0, S, S);
        c->Fill(Canvas::RoundRect(m - 10, 18, m + 10, 78, 3), Rgb::Hex(0xFF0000), 1, 0, 0, S, S);
        c->Fill(Canvas::RoundRect(18, m - 10, 78, m + 10, 3), Rgb::Hex(0xFF0000), 1, 0, 0, S, S);
    } else if (name == "lock") {
        c->Fill(Ring(Vec{m, 40}, 18, 8), Rgb::Hex(0xAFAFAF), 1, 0, 0, S, 44);
        c->Fill(Canvas::RoundRect(22, 40, 74, 84, 8), Rgb::Hex(0xE8C547), 1, 0, 0, S, S);
        c->Fill(Canvas::Capsule(Vec{m, 56}, Vec{m, 68}, 4), Rgb::Hex(0x5A4A10), 1, 0, 0, S, S);
    } else if (name == "tv") {
        c->Fill(Canvas::RoundRect(8, 20, 88, 76, 10), Rgb::Hex(0x2A3048), 1, 0, 0, S, S);
        c->Fill(Canvas::RoundRect(16, 27, 80, 69, 6), Rgb::Hex(0x3D7BFF), 1, 0, 0, S, S);
        c->Fill(Canvas::Capsule(Vec{36, 8}, Vec{m, 20}, 2), Rgb::Hex(0xAFAFAF), 1, 0, 0, S, S);
        c->Fill(Canvas::Capsule(Vec{60, 8}, Vec{m, 20}, 2), Rgb::Hex(0xAFAFAF), 1, 0, 0, S, S);
        c->Fill(Star(Vec{m, 48}, 14, 6), Rgb{1, 1, 1}, 1, 0, 0, S, S);
    } else if (name == "ppv") {
        Sdf ticket =
            Canvas::Subtract(Canvas::RoundRect(6, 26, 90, 70, 6),
                             Canvas::Union({Canvas::Circle(Vec{6, m}, 9), Canvas::Circle(Vec{90, m}, 9)}));
        c->Fill(ticket, Rgb::Hex(0xFFD700), 1, 0, 0, S, S);
        if (small_ != nullptr)
            c->Text(small_, "P4V", int(m), int(m), 60, Rgb::Hex(0x5A4A10), false);
    }
    return c;
}

std::unique_ptr<Canvas> ArtPainter::NoName(bool female) {
    CardInfo card;
    card.id = female ? -1001 : -1000;
    card.kind = "Wrestler";
    card.name = "Unknown";
    card.style = "All";
    card.alignment = "Tweener";
    card.female = female;
    return Front(card);
}

}  // namespace datatools
