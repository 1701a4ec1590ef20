/*
 * Turns a style name into a posed human silhouette made of simple shapes. The constructor does all
 * the work in one pass: it picks a table pose, nudges and possibly mirrors the angles, chains
 * joints outward from the pelvis, then joins shapes around those joints into body, trunks and
 * boots. Sizes are fractions of the requested height, so a figure scales as a whole. The bounding
 * box comes last, from the same joints.
 */
#include "data/tools/Figure.h"

#include <algorithm>
#include <cmath>

namespace datatools {

namespace {

// Limb angles in degrees, 0 pointing down, 90 toward screen right, 180 up.
struct Pose {
    // Forearm and shin angles are absolute, not relative to the limb above: an upper arm at -38
    // with a forearm at 35 bends back inward. PoseFor fills these by position, so the field order
    // must not change.
    float lUpper, lFore, rUpper, rFore, lThigh, lShin, rThigh, rShin;
    float lean = 0;   // torso tilt, degrees
    float lift = 0;   // whole body raised (jumps), in body heights
    float hunch = 0;  // head lowered and forward
};

// Values left off the end of a row keep their defaults of 0, so Athlete's ninth number is a lean
// of 4 degrees. An unlisted style falls through to the relaxed stance at the end.
Pose PoseFor(const std::string& style) {
    if (style == "Specimen")
        return {-95, 170, 95, -170, -12, -4, 12, 4};
    if (style == "Hulk")
        return {-38, 35, 38, -35, -16, -6, 16, 6};
    if (style == "Loner")
        return {-12, 98, 12, -98, -8, -3, 8, 3};
    if (style == "Athlete")
        return {-45, -150, 30, 160, -26, -12, 24, 14, 4};
    if (style == "Showman")
        return {-35, 40, 160, 176, -14, -4, 10, 6};
    if (style == "Bigmouth")
        return {-80, -88, 25, -155, -10, -4, 12, 4};
    if (style == "Flyer")
        return {-130, -155, 130, 155, -70, 15, 60, -25, 0, 0.12f};
    if (style == "Patriot")
        return {-20, -6, 165, 178, -12, -4, 12, 4};
    if (style == "Ghoulie")
        return {-30, -12, 34, 14, -18, -4, 18, 4, 10, 0, 1};
    if (style == "Rassler")
        return {-62, -105, 62, 105, -38, 8, 38, -8, 0};
    return {-16, -8, 16, 8, -9, -3, 9, 3};
}

// Screen y grows downward, so angle 0 adds the full length to y and 90 adds it to x. Negative
// angles go to screen left.
Vec Step(Vec from, float angleDeg, float length) {
    float a = angleDeg * 3.14159265f / 180.0f;
    return Vec{from.x + std::sin(a) * length, from.y + std::cos(a) * length};
}

}  // namespace

Figure::Figure(const std::string& style, bool female, float x, float y, float height, bool mirror,
               const Variation& v) {
    Pose p = PoseFor(style);
    float* angles[] = {&p.lUpper, &p.lFore, &p.rUpper, &p.rFore, &p.lThigh, &p.lShin, &p.rThigh, &p.rShin};
    // Each limb passes its own first argument, 100 to 107, and moves by a value between -9 and 9
    // degrees.
    for (int i = 0; i < 8; ++i)
        *angles[i] += v.Range(100 + i, -9, 9);
    const float s = mirror ? -1.0f : 1.0f;
    if (mirror) {
        // Swap sides so the figure faces the other way.
        std::swap(p.lUpper, p.rUpper);
        std::swap(p.lFore, p.rFore);
        std::swap(p.lThigh, p.rThigh);
        std::swap(p.lShin, p.rShin);
        for (int i = 0; i < 8; ++i)
            *angles[i] = -*angles[i];
    }

    float build = 1.0f;
    if (style == "Hulk")
        build = 1.35f;
    else if (style == "Specimen")
        build = 1.2f;
    else if (style == "Flyer")
        build = 0.82f;
    // Multiplies the style's build rather than replacing it, so a female Hulk starts from 1.35 *
    // 0.8 = 1.08 before the random spread.
    if (female)
        build *= 0.8f;
    build *= v.Range(7, 0.93f, 1.07f);

    const float H = height;
    const float limb = 0.042f * H * build;
    // Has to happen before any joint is placed, so that the hips and the neck rise together. A
    // Flyer of height 200 goes up by 24 pixels.
    y -= p.lift * H;
    // The sign follows the facing. Only the neck and what hangs from it tilt; the hips stay level
    // at the pelvis.
    float lean = (p.lean * s) * 3.14159265f / 180.0f;
    Vec neck{x + std::sin(lean) * 0.5f * H, y - std::cos(lean) * 0.5f * H};
    float shoulderHalf = 0.13f * H * build;
    Vec lShoulder{neck.x - shoulderHalf, neck.y + 0.035f * H};
    Vec rShoulder{neck.x + shoulderHalf, neck.y + 0.035f * H};
    headRadius = 0.068f * H * (female ? 0.95f : 1.0f);
    // With a hunch of 1 the head moves 0.05 of the height forward and sits 0.03 above the neck
    // instead of 0.09.
    head = Vec{neck.x + s * p.hunch * 0.05f * H, neck.y - 0.09f * H + p.hunch * 0.06f * H};

    float upper = 0.17f * H, fore = 0.16f * H, thigh = 0.23f * H, shin = 0.23f * H;
    // Each joint starts where the previous one ended, so a change to an upper angle carries the
    // hand along with it.
    Vec lElbow = Step(lShoulder, p.lUpper, upper), lHand = Step(lElbow, p.lFore, fore);
    Vec rElbow = Step(rShoulder, p.rUpper, upper), rHand = Step(rElbow, p.rFore, fore);
    // Female hips use a fixed 1.1 and ignore build, which keeps them from shrinking with the 0.8
    // factor above.
    float hipHalf = 0.07f * H * (female ? 1.1f : build);
    Vec lHip{x - hipHalf, y}, rHip{x + hipHalf, y};
    Vec lKnee = Step(lHip, p.lThigh, thigh), lFoot = Step(lKnee, p.lShin, shin);
    Vec rKnee = Step(rHip, p.rThigh, thigh), rFoot = Step(rKnee, p.rShin, shin);
    // Mirroring moved the right arm's pose to the left side, so the prop hand follows it there.
    hand = mirror ? lHand : rHand;

    std::vector<Sdf> parts;
    parts.push_back(Canvas::Circle(head, headRadius));
    parts.push_back(Canvas::Capsule(neck, Vec{head.x, head.y + headRadius * 0.5f}, 0.035f * H * build));
    // Chest and waist: wide at the shoulders, narrower at the hips.
    parts.push_back(Canvas::Capsule(lShoulder, rShoulder, limb * 1.25f));
    // Corners run around the outline from left shoulder to right shoulder, right hip and left hip;
    // another order would make the sides cross.
    parts.push_back(Canvas::Polygon({Vec{lShoulder.x - limb * 0.8f, lShoulder.y},
                                     Vec{rShoulder.x + limb * 0.8f, rShoulder.y},
                                     Vec{rHip.x + limb * 0.6f, rHip.y}, Vec{lHip.x - limb * 0.6f, lHip.y}}));
    parts.push_back(Canvas::Capsule(lHip, rHip, limb * 1.2f));
    parts.push_back(Canvas::Capsule(lShoulder, lElbow, limb * 1.05f));
    parts.push_back(Canvas::Capsule(lElbow, lHand, limb * 0.85f));
    parts.push_back(Canvas::Capsule(rShoulder, rElbow, limb * 1.05f));
    parts.push_back(Canvas::Capsule(rElbow, rHand, limb * 0.85f));
    parts.push_back(Canvas::Circle(lHand, limb * 1.0f));
    parts.push_back(Canvas::Circle(rHand, limb * 1.0f));
    parts.push_back(Canvas::Capsule(lHip, lKnee, limb * 1.3f));
    parts.push_back(Canvas::Capsule(lKnee, lFoot, limb * 1.05f));
    parts.push_back(Canvas::Capsule(rHip, rKnee, limb * 1.3f));
    parts.push_back(Canvas::Capsule(rKnee, rFoot, limb * 1.05f));
    // Females get hair without consulting the variation; others get it when the drawn value is
    // under 0.3, at half the length. The far end shifts against the facing direction, so it trails
    // behind.
    if (female || v.Unit(8) < 0.3f) {
        // Long hair falling behind the head.
        float len = female ? 0.16f * H : 0.08f * H;
        parts.push_back(Canvas::Capsule(Vec{head.x, head.y - headRadius * 0.2f},
                                        Vec{head.x - s * headRadius * 0.5f, head.y + len},
                                        headRadius * 0.85f));
    }
    if (style == "Specimen" || style == "Hulk") {
        // Heavier shoulders.
        parts.push_back(Canvas::Circle(lShoulder, limb * 1.6f));
        parts.push_back(Canvas::Circle(rShoulder, limb * 1.6f));
    }
    body = Canvas::Union(std::move(parts));
    // Wider than the hip capsule in the body (1.45 against 1.2 limbs), so the gear covers the
    // outline beneath it. The boots do the same with 1.15 against 1.05, starting 55% of the way
    // down the shin.
    trunks = Canvas::Union({Canvas::Capsule(lHip, rHip, limb * 1.45f),
                            Canvas::Capsule(Step(lHip, p.lThigh, thigh * 0.08f),
                                            Step(rHip, p.rThigh, thigh * 0.08f), limb * 1.45f)});
    boots = Canvas::Union({Canvas::Capsule(Step(lKnee, p.lShin, shin * 0.55f), lFoot, limb * 1.15f),
                           Canvas::Capsule(Step(rKnee, p.rShin, shin * 0.55f), rFoot, limb * 1.15f)});
    glowingEyes = style == "Ghoulie";

    float minX = head.x, maxX = head.x, minY = head.y - headRadius, maxY = head.y;
    for (Vec q : {lHand, rHand, lFoot, rFoot, lElbow, rElbow, lKnee, rKnee, lShoulder, rShoulder}) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    // The extremes above are joint centres, so the padding has to make room for the thickness of
    // the shapes around them. At height 200 and build 1 a limb is 8.4, giving 21 + 20 = 41 pixels
    // on each side.
    float pad = limb * 2.5f + 0.1f * H;
    x0 = static_cast<int>(minX - pad);
    x1 = static_cast<int>(maxX + pad);
    y0 = static_cast<int>(minY - pad);
    y1 = static_cast<int>(maxY + pad);
}

}  // namespace datatools
