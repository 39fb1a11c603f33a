/*
 * Lays out the patterns from which course stages are made. Each motif is a function that puts men,
 * walls, trim and hazards on a Sketch, with measures drawn from ranges so that one motif gives
 * many stages; courseMotifs() lists them, and addBorder() adds small pieces along the cushions.
 * The line x = 0 runs up the middle, y grows away from the player, and angles are degrees
 * anticlockwise from the right. Many figures give only the right half and count on mirroring for
 * the left.
 */
#include "stages/Motifs.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace stages {

namespace {

/// Of a piece that touches the side cushion.
constexpr float sideX = 306;

/// The point at height `y` on the line from `from` to the far pocket.
Vec2 towardsPocket(Vec2 from, float y) {
    // The fraction is 0 at from and 1 at the pocket, so from must not be at the pocket's own
    // height.
    return from + (farPocket - from) * ((y - from.y) / (farPocket.y - from.y));
}

/// A wall across the board, with an opening on each man's way to his pocket.
void gates(Sketch& s) {
    const Vec2 man{s.pick(50, 150), s.pick(260, 320)};
    // Taken from the man's own line, so the opening is on his way wherever he stands.
    const Vec2 gate = towardsPocket(man, s.pick(390, 470));
    // Has no height, so gate - post and gate + post are the two sides of the opening, 124 to 156
    // apart.
    const Vec2 post{s.pick(62, 78), 0};
    s.white(spot(man) + spot(towardsPocket(man, gate.y + s.pick(80, 130))));
    if (s.later())
        s.white(spot(s.coin() ? Vec2(0, man.y - 30) : Vec2(250, man.y - 40)));
    s.trim(spot(gate - post) + spot(gate + post));
    s.hazard(spot({0, gate.y + 80}));
    // The start is the end with its x negated, so this wall is centred between the opening and its
    // mirror image. With gate.x = 130 and post.x = 70 it runs from -22 to 22.
    s.fence({post.x + 38 - gate.x, gate.y}, gate - post - Vec2(38, 0));
    s.fence(gate + post + Vec2(38, 0), {sideX + 1, gate.y});
    s.black(row({-70, gate.y + 140}, {70, gate.y + 140}, 3));
}

/// One opening, in the middle: the men beyond it are cut outwards.
void archway(Sketch& s) {
    const float y = s.pick(280, 340);
    const float post = s.pick(80, 115);
    // One man beyond the wall and one short of it.
    s.white(spot({s.pick(30, 60), y + s.pick(60, 90)}) + spot({s.pick(210, 260), y - 75}));
    if (s.later())
        s.white(spot({0, y - 50}));
    if (s.later())
        s.white(spot({s.pick(150, 230), s.pick(540, 590)}));
    s.trim(spot({post, y}));
    // Starts 38 outside the post, so that the wall carries on from it and the middle stays open.
    s.fence({post + 38, y}, {s.pick(200, sideX), y});
    s.hazard(spot({0, y + 220}));
    s.black(arc({0, y + 130}, 150, 60, 120, 4));
}

void corridors(Sketch& s) {
    const Vec2 mouth{s.pick(90, 150), s.pick(290, 350)};
    const Vec2 along = glm::normalize(farPocket - mouth);
    // A quarter turn of the unit vector, scaled to half the corridor's width. Both walls are set
    // off from the middle line by it, one to each side.
    const Vec2 across = Vec2(-along.y, along.x) * s.pick(56, 68);
    const float length = s.pick(130, 210);
    s.white(row(mouth, mouth + along * (length + 60), s.grow(2, 3)));
    if (s.later())
        s.white(spot({0, s.pick(220, 250)}));
    // The two walls are staggered. With a length of 150, this one covers 50 to 200 along the way
    // and the next 30 to 150.
    s.fence(mouth + along * 50.f + across, mouth + along * (50 + length) + across);
    s.fence(mouth + along * length - across, mouth + along * 30.f - across);
    s.hazard(spot({0, 560}));
    s.black(row({-50, 620}, {50, 620}, 3));
    s.trim(spot({0, 500}));
}

void guardedPockets(Sketch& s) {
    const float approach = s.pick(232, 248);
    const float radius = s.pick(150, 200);
    // One man inside the ring of the guard and one outside: at most 100 from the pocket here, at
    // least 80 beyond the radius below.
    s.white(spot(farPocket + polar(s.pick(70, 100), approach)));
    s.white(spot(farPocket + polar(radius + s.pick(80, 150), approach)));
    if (s.later())
        s.white(row({-70, 250}, {70, 250}, s.grow(1, 3)));
    // Turns a distance into degrees at this radius, so that the opening is as wide on a small
    // guard as on a large one. A distance of 60 is 22.9 degrees at radius 150 and 17.2 at 200.
    const float gap = s.pick(56, 68) * 57.3f / radius;
    s.trim(spot(farPocket + polar(radius, approach + gap), approach + gap));
    // Stops a gap short of the approach, while the trim stands a gap past it. The opening between
    // them is centred on the men's line to the pocket, and the door, if there is one, fills it.
    s.fence(farPocket, radius, 178, approach - gap);
    if (s.later())
        s.door(spot(farPocket + polar(radius, approach), approach));
    s.hazard(spot({0, s.pick(400, 480)}));
    s.black(ring({0, 440}, 62, 4, 45));
}

/// A shield hides the men from the baseline, so the striker comes off a side cushion.
void sideBanks(Sketch& s) {
    const Vec2 man{s.pick(235, 270), s.pick(590, 625)};
    const float y = s.pick(420, 500);
    s.white(spot(man) + row({-110, 260}, {110, 260}, s.grow(1, 4)));
    // The shield ends here, at 225 or less, which leaves a strip along the side cushion for the
    // rebound.
    s.trim(spot({s.pick(205, 225), y}));
    s.fence({s.pick(60, 110), y}, {175, y});
    s.hazard(spot({0, y + 70}));
    s.black(row({-90, y + 140}, {90, y + 140}, 3));
}

/// Men on the wrong side of the baseline, played backwards or off the far cushion.
void backyard(Sketch& s) {
    s.white(spot({s.pick(215, 265), s.pick(75, 95)}));
    if (s.later())
        s.white(spot({s.pick(90, 150), s.pick(62, 85)}));
    const float y = s.pick(300, 400);
    s.white(row({-170, y}, {170, y}, s.grow(2, 4)));
    s.trim(spot({0, 66}, 270));
    // A cap over the row of men, centred on 90 degrees. Its top is 110 to 140 beyond them, so it
    // stands between them and the far cushion.
    s.fence({0, y - 60}, s.pick(170, 200), 65, 115);
    s.hazard(spot({0, y + 190}));
    s.black(spot({280, y - 90}) + spot({75, y + 190}));
}

void rails(Sketch& s) {
    const float x = s.pick(255, 290);
    s.white(row({x, s.pick(280, 380)}, {x, s.pick(520, 590)}, s.grow(2, 3)));
    if (s.coin())
        s.white(spot({0, s.pick(240, 300)}));
    // Between 95 and 175, so the men's column has the kerb on one side and the cushion on the
    // other.
    const float kerb = x - s.pick(115, 160);
    s.fence({kerb, s.pick(380, 440)}, {kerb, s.pick(520, 600)});
    s.hazard(spot({0, 480}));
    s.trim(spot({0, 400}) + spot({0, 560}));
    s.black(spot({55, 440}) + spot({55, 520}));
}

void cross(Sketch& s) {
    const Vec2 centre{0, s.pick(36, 42) * 10};
    // The 6 makes the wall below start at 43 and end at 43 plus a whole number of pitches, so the
    // bricks fit without a remainder.
    const float arm = s.pitch() * static_cast<float>(s.grow(1, 3)) + 6;
    const float near = s.pick(80, 110);
    s.white(spot(centre + Vec2(near, -near)) + spot(centre + Vec2(near + 70, near + 20)));
    if (s.later())
        s.white(spot(centre + Vec2(arm + s.pick(100, 130), 0)));
    s.hazard(spot(centre));
    // One arm is laid to the right and repeated by quarter turns about the centre.
    s.wall(spun(tightRow(centre + Vec2(43, 0), centre + Vec2(37 + arm, 0), s.pitch()), centre, 4));
    // The upper arm's last brick is at arm + 37, so this is 43 beyond it, the same step as from
    // the centre to the first brick.
    s.trim(spot(centre + Vec2(0, arm + 80)));
    s.black(spot(centre + Vec2(60, 60)));
}

void hourglass(Sketch& s) {
    const Vec2 waist{s.pick(55, 75), s.pick(390, 430)};
    const Vec2 flare{s.pick(50, 90), s.pick(85, 110)};
    s.white(row({-60, waist.y - 150}, {60, waist.y - 150}, s.grow(1, 3)));
    s.white(row({s.pick(190, 230), waist.y - 40}, {s.pick(230, 260), waist.y + 130}, s.grow(1, 2)));
    s.trim(spot(waist, 180));
    // The same flare is used upwards and then downwards, which makes the wall narrowest at the
    // waist. Each half starts 40 away from it, to leave room for the trim there.
    for (const float side : {1.f, -1.f}) {
        const Vec2 way = flare * Vec2(1, side);
        s.fence(waist + 40.f * glm::normalize(way), waist + way);
    }
    s.hazard(spot({0, waist.y}));
    s.black(row({-40, waist.y + 110}, {40, waist.y + 110}, 2) + spot({0, waist.y + 70}));
}

/// Each man's way to the pocket leads between two short rails.
void goalposts(Sketch& s) {
    const Vec2 man{s.pick(130, 190), s.pick(380, 450)};
    s.white(spot(man) + row({-90, 250}, {90, 250}, s.grow(1, 4)));
    if (s.later())
        s.white(spot(towardsPocket(man, man.y + 175)));
    // Rails and offset both follow this angle, so the passage lies along the man's way wherever he
    // was put.
    const float heading = angleOf(farPocket - man);
    const Figure rail = row(man + polar(50, heading), man + polar(90, heading), 2);
    // At right angles to the heading. Added and subtracted, it gives two rails 108 to 132 apart.
    const Vec2 across = polar(s.pick(54, 66), heading + 90);
    s.wall(shifted(rail, across) + shifted(rail, -across));
    s.hazard(spot({0, 590}));
    s.black(ring({0, 590}, 42, 6));
    s.trim(spot({0, man.y}));
}

/// Courses of bricks, with men beyond them at either end.
void brickwork(Sketch& s) {
    const float y = s.pick(400, 470);
    s.white(arc({0, s.pick(480, 600)}, s.pick(260, 330), 235, 305, s.grow(2, 6)));
    s.white(spot({s.pick(215, 265), y + s.pick(60, 130)}));
    const float brick = s.pick(41, 46);
    const bool narrowing = s.coin();
    for (int course = 0, courses = s.grow(2, 4); course < courses; ++course) {
        // Either 6, 5, 4, 3 or 5, 6, 5, 6. Each count differs from the last by one, so the courses
        // are offset by half a brick.
        const int count = narrowing ? 6 - course : 5 + course % 2;
        // Half the width between the outer bricks' centres: with bricks of 44, six reach out to
        // 110 and five to 88.
        const Vec2 end{brick * static_cast<float>(count - 1) / 2, y + 41.f * static_cast<float>(course)};
        // Only with three courses or more. It goes in ahead of the row, whose ends fall on the
        // same spots.
        if (course == 2)
            s.hazard(spot(end));
        s.add(course % 2 == 0 ? Role::Wall : Role::Trim, row({-end.x, end.y}, end, count));
    }
}

/// Teeth that hang from the far cushion and spoil every rebound off it.
void comb(Sketch& s) {
    const float gap = s.pick(80, 105);
    const float tip = s.pick(480, 560);
    s.white(row({-2 * gap, 330}, {2 * gap, 330}, s.grow(2, 5)) + spot({s.pick(215, 260), s.pick(480, 580)}));
    if (s.later())
        s.white(spot({gap, 245}));
    // The middle tooth hangs 70 lower than the one beside it. The exact test for 0 below is sound
    // because that x is a literal.
    for (const Vec2 end : {Vec2(0, tip - 70), Vec2(gap, tip)}) {
        s.add(end.x == 0 ? Role::Hazard : Role::Trim, spot(end, 270));
        s.fence(end + Vec2(0, 42), {end.x, 664});
    }
}

/// Four angles round a court, open on every side.
void brackets(Sketch& s) {
    const float half = s.pick(85, 115);
    const Vec2 centre{0, s.pick(39, 44) * 10};
    // Starts at -90 or -65 degrees and ends at 0 to 35, so the men stand outside the court, below
    // and to the right.
    s.white(arc(centre, half + s.pick(110, 135), s.pick(0, 1) * 25 - 90, s.pick(0, 35), s.grow(2, 4)));
    const Vec2 corner = centre + Vec2(half, half);
    // The two bricks beside one corner, one along each arm; the four turns make the other angles.
    s.wall(spun(spot(corner - Vec2(41, 0)) + spot(corner - Vec2(0, 41), 0), centre, 4));
    // Trim is given the corners before the wall, which then names the same four spots.
    s.trim(spun(spot(corner), centre, 4));
    s.wall(spun(spot(corner), centre, 4));
    s.hazard(spot(centre));
    s.black(ring(centre, 42, 4));
}

void pinball(Sketch& s) {
    const Vec2 step{s.pick(130, 165), s.pick(80, 100)};
    const float front = s.pick(240, 280);
    s.white(row({-step.x, front}, {step.x, front}, s.grow(2, 3)));
    s.white(spot({1.5f * step.x, front + step.y}));
    s.white(spot({s.pick(220, 255), s.pick(570, 610)}));
    // Pins on rows 1 and 3 are half a step out, those on row 2 a whole step, so that they stand
    // staggered. With a step of 140 that is 70 and 140.
    s.wall(spot({step.x / 2, front + step.y}, 270) + spot({step.x / 2, front + 3 * step.y}, 270));
    s.hazard(spot({0, front + 2 * step.y}));
    s.trim(spot({step.x, front + 2 * step.y}, 270) + spot({0, front + 4 * step.y}, 270));
    s.black(spot({0, front + step.y}) + spot({0, front + 3 * step.y}));
}

/// A keep with open corners, through which the men inside leave.
void fortress(Sketch& s) {
    const float half = s.pick(105, 135);
    const Vec2 centre{0, s.pick(36, 39) * 10};
    s.white(spot(centre + Vec2(s.pick(35, 55), 30)));
    s.white(spot(centre + Vec2(half + s.pick(60, 90), half + s.pick(40, 70))));
    if (s.later())
        s.white(spot(centre + Vec2(half + 110, -half + 20)));
    // Keeps the walls short of the corners. With half = 120 it is 58, so the far wall runs from
    // -58 to 58.
    const float length = half - 62;
    s.fence(centre + Vec2(-length, half), centre + Vec2(length, half));
    // Lowered, so the far corner opens wider than the near one: for half = 120 it runs from 33 to
    // -73 about the centre, and the trim at -115 comes 42 after its end.
    s.fence(centre + Vec2(half, length - 25), centre + Vec2(half, -length - 15));
    s.door(spot(centre + Vec2(0, -half)));
    s.trim(spot(centre + Vec2(half, -half + 5)));
    s.hazard(spot(centre + Vec2(0, half + 60)));
    s.black(spot(centre + Vec2(60, half + 60)));
}

void divider(Sketch& s) {
    const float top = s.pick(520, 640);
    const Vec2 centre{s.pick(130, 190), s.pick(340, 420)};
    s.white(ring(centre, s.pick(60, 90), s.grow(2, 4), s.dice().oneOf({0.f, 45.f, 90.f})));
    // Each hazard is 42 off an end of the fence, so both ends are capped, however long it is.
    s.hazard(spot({0, 220}) + spot({0, top + 42}));
    s.fence({0, 262}, {0, top});
    s.trim(spot({42, top - 20}, 0));
    s.black(spot(centre));
}

void horseshoe(Sketch& s) {
    const Vec2 centre{0, s.pick(380, 440)};
    const float radius = s.pick(85, 115);
    const bool openToPlayer = s.coin();
    s.white(arc(centre, radius + s.pick(85, 110), -50, 35, s.grow(2, 4)));
    if (openToPlayer)
        s.white(spot(centre - Vec2(0, radius + 20)));
    s.hazard(spot(centre));
    // Both arcs cover 220 degrees. From -20 to 200 passes over the top and leaves the player's
    // side open; from 160 to 380 passes underneath and leaves the far side open.
    s.fence(centre, radius, openToPlayer ? -20 : 160, openToPlayer ? 200 : 380);
    s.black(ring(centre, 42, 3, openToPlayer ? 90 : 270));
    s.trim(spot(centre + Vec2(0, radius + 60)));
}

/// A spoke points at each white man, and narrows the choice of shots.
void escorts(Sketch& s) {
    const Vec2 centre{0, s.pick(420, 460)};
    const float radius = s.pick(190, 220);
    const int count = s.grow(4, 8);
    // Men, wall and trim share the angles and the count, so each man has his own spoke. With a
    // radius of 200, the wall is at 102, the trim at 144 and the man at 200.
    const Figure men = arc(centre, radius, 160, 380, count);
    s.white(men);
    s.wall(arc(centre, radius - 98, 160, 380, count));
    s.trim(arc(centre, radius - 56, 160, 380, count));
    s.hazard(spot(centre));
    s.black(ring(centre, 42, 6));
}

/// Two shelves from opposite sides, with a row of men under each.
void slalom(Sketch& s) {
    // Both sides are written out here and differ, so a mirror image would close the way between
    // the shelves.
    s.setMirrored(false);
    const float low = s.pick(300, 350);
    const float high = low + s.pick(160, 200);
    const float tip = s.pick(20, 70);
    s.white(row({-230, low - 80}, {-90, low - 80}, s.grow(1, 3)));
    s.white(row({90, low + 40}, {230, low + 40}, s.grow(2, 3)));
    s.white(spot({-250, high + 70}));
    for (const Vec2 end : {Vec2(-tip, low), Vec2(tip - 90, high)}) {
        // The low shelf runs left and the high one right. With tip = 50 their fences cover -92 to
        // -220 and 2 to 130. The comparison is exact because end.y is a copy of low.
        const float side = end.y == low ? -1 : 1;
        s.add(side < 0 ? Role::Trim : Role::Hazard, spot(end));
        s.fence(end + Vec2(side * 42, 0), end + Vec2(side * 170, 0));
    }
    s.black(row({tip - 50, high + 60}, {tip + 80, high + 60}, 3));
}

/// A row of posts just ahead of the baseline, through which every shot must thread.
void portcullis(Sketch& s) {
    const float y = s.pick(205, 235);
    const float half = s.pick(150, 230);
    // A fourth post comes in once the row is wide, which keeps the posts between about 127 and 190
    // apart.
    const Figure posts = row({-half, y}, {half, y}, half > 190 ? 4 : 3);
    s.white(arc({0, s.pick(480, 560)}, s.pick(190, 240), 195, 345, s.grow(3, 6)));
    s.wall(posts);
    s.hazard(spot({0, 520}));
    s.trim(spot({0, 600}) + spot({60, 570}));
    s.black(spot({60, 480}));
}

/// A man at each pocket, round a roundabout that is in the way of the rebounds.
void fourCorners(Sketch& s) {
    const float inset = s.pick(50, 85);
    // Taking inset off the vector lowers both x and y, so the man is on the diagonal from the
    // pocket.
    s.white(spot(farPocket - inset) + spot({farPocket.x - inset + 15, s.pick(80, 98)}));
    if (s.later())
        s.white(spot({s.pick(200, 260), 360}));
    const float radius = s.pick(70, 115);
    s.hazard(spot(hub));
    // More pieces on a large ring, so that they stay roughly 50 to 75 apart.
    const Figure island = ring(hub, radius, radius > 95 ? 12 : 8);
    // Every second place goes to the wall first; the trim is then offered the whole ring.
    s.wall(every(2, 0, island));
    s.trim(island);
    s.black(ring(hub, radius - 42, 4, 45));
}

/// Walls that lead a stray man towards the pocket.
void funnels(Sketch& s) {
    const float heading = s.pick(228, 240);
    const float spread = s.pick(24, 30);
    s.white(spot(farPocket + polar(s.pick(170, 220), heading)));
    s.white(arc(farPocket, s.pick(330, 400), heading + 2, heading + 20, s.grow(1, 3)));
    // Both sides lie on rays from the pocket, so the funnel narrows towards it. With a spread of
    // 27, this wall is 54 off the middle line at a distance of 120 and 109 at 240.
    s.fence(farPocket + polar(120, heading - spread), farPocket + polar(s.pick(200, 260), heading - spread));
    s.trim(spot(farPocket + polar(150, heading + spread), heading + spread));
    s.hazard(spot({0, 470}));
    s.black(spot({0, 410}) + spot({0, 640}) + spot({45, 640}));
}

} // namespace

// Some entries carry a further number. The list is not sorted by it: brickwork, brackets and comb
// stand last with 36, 360 and 600.
std::vector<Motif> courseMotifs() {
    return {{"gates", gates},
            {"rails", rails},
            {"cross", cross},
            {"divider", divider},
            {"four corners", fourCorners},
            {"funnels", funnels},
            {"guarded pockets", guardedPockets, 40},
            {"corridors", corridors, 50},
            {"backyard", backyard, 60},
            {"goalposts", goalposts, 70},
            {"horseshoe", horseshoe, 90},
            {"side banks", sideBanks, 110},
            {"hourglass", hourglass, 130},
            {"escorts", escorts, 170},
            {"pinball", pinball, 220},
            {"archway", archway, 260},
            {"fortress", fortress, 330},
            {"slalom", slalom, 450},
            {"portcullis", portcullis, 500},
            {"brickwork", brickwork, 36},
            {"brackets", brackets, 360},
            {"comb", comb, 600}};
}

// Gives a stage the hazard or trim that its motif left out, so it must run after the motif has
// drawn.
void addBorder(Sketch& s) {
    constexpr float room = 34;
    const float y = s.pick(33, 42) * 10;
    std::vector<Figure> borders = {
        row({-42, 664}, {42, 664}, 3),
        row({-21, 664}, {21, 664}, 2) + spot({0, 626}, 270),
        row({sideX - 4, y - 21}, {sideX - 4, y + 21}, 2),
        row({sideX - 4, y - 42}, {sideX - 4, y + 42}, 3),
        row({-42, 62}, {42, 62}, 3),
    };
    // The first border that fits is taken, so the shuffle is what varies the place.
    s.dice().shuffle(borders);
    // A motif may have turned this off, as slalom() does.
    s.setMirrored(true);
    const auto addSomewhere = [&](Role role) {
        // The test itself adds the piece, and any_of stops at the first success, so one call adds
        // one border at most. It returns false if none has room.
        return std::ranges::any_of(borders,
                                   [&](const Figure& border) { return s.addApart(role, border, room); });
    };
    bool added = false;
    // The call stands before "|| added" so that the second role is still tried after the first has
    // succeeded.
    for (const Role role : {Role::Hazard, Role::Trim})
        added = (s.lacks(role) && addSomewhere(role)) || added;
    // An extra for stages that lacked neither role, or had no room for what they lacked. The coin
    // is tossed only in that case.
    if (!added && s.coin() && s.later())
        addSomewhere(s.coin() ? Role::Wall : Role::Hazard);
}

} // namespace stages
