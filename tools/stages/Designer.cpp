/*
 * Makes a stage from a stage number and an attempt number. It takes a brief and a motif, sketches
 * until a board is sound and not taken, plays games to choose the lives, then searches for a
 * solution and plays new games for the clear rate it reports. A failed step gives an empty result.
 * Dice are keyed by the seed, a purpose and the numbers at hand, so a stage does not depend on
 * which others were made before it. The motifs are dealt once, in the constructor, because
 * attempts read that deal.
 */
#include "stages/Designer.h"

#include "stages/Search.h"
#include "stages/ShakyPlayer.h"
#include "stages/Soundness.h"

#include <algorithm>
#include <numeric>

namespace stages {

namespace {

constexpr int fewestLives = 3;
constexpr int mostLives = 6;
constexpr int fewestWhites = 3;
constexpr int mostWhites = 10;
constexpr int mostBlocks = 32;

constexpr int tuningGames = 20;
constexpr int measuringGames = 40;
constexpr double clearRateTolerance = 0.08;
constexpr double lowestClearRate = 0.2;
constexpr int searchEffort = 900;
constexpr int lessonSearchEffort = 20000;

/// A motif that will not come right in this many attempts gives way to another.
constexpr int attemptsPerMotif = 30;
/// Sketching is cheap, so an attempt makes up to this many before it gives up on a sound one.
constexpr int sketchesPerAttempt = 20;

std::optional<StageData> sketchStage(const Motif& motif, const Brief& brief, Dice& dice) {
    Sketch sketch(brief, dice);
    motif.draw(sketch);
    addBorder(sketch);
    // The limit on white men grows with the level: at 0.5 it is 7.75, so seven pass and eight do
    // not.
    const float whitesAllowed = std::lerp(4.5f, mostWhites + 1.f, brief.level);
    if (!sketch.meetsBrief() || sketch.whiteCount() < fewestWhites || sketch.whiteCount() > whitesAllowed)
        return std::nullopt;
    StageData stage = sketch.finish();
    stage.m_life = mostLives;
    if (stage.m_blockCnt > mostBlocks || !findFault(stage).empty())
        return std::nullopt;
    return stage;
}

/// The lives that bring the stage's clear rate nearest to the one wanted; nothing if none come near.
std::optional<int> tuneLives(const StageData& stage, double wanted, double tolerance, Dice& dice) {
    // Entry n counts the games that n lives would have won. A game that needed four adds to 4, 5
    // and 6, and a lost one counts as seven and adds to none. This is why the stage arrives with
    // the most lives.
    std::array<int, mostLives + 1> winsWith{};
    for (int played = 1; played <= tuningGames; ++played) {
        const int needed = playShakily(stage, dice).value_or(mostLives + 1);
        for (int lives = needed; lives <= mostLives; ++lives)
            ++winsWith[lives];
        // Most sketches are plainly off, which a few games show.
        const double doubt = tolerance + 0.7 / std::sqrt(played) * (1 - 1.0 * played / tuningGames);
        // The margin narrows as games add up. After four it is 0.08 + 0.35 * 0.8 = 0.36, so with
        // 0.9 wanted, two wins in four with six lives reject the stage. After twenty only the
        // tolerance is left.
        if (played >= 4 && (1.0 * winsWith[mostLives] / played < wanted - doubt ||
                            1.0 * winsWith[fewestLives] / played > wanted + doubt))
            return std::nullopt;
    }
    const auto error = [&](int lives) { return std::abs(1.0 * winsWith[lives] / tuningGames - wanted); };
    // Five lives win a tie, since another count must be strictly nearer to replace them.
    int best = mostLives - 1;
    for (int lives = fewestLives; lives <= mostLives; ++lives)
        best = error(lives) < error(best) ? lives : best;
    return error(best) <= tolerance ? std::optional(best) : std::nullopt;
}

} // namespace

Designer::Designer(int seed, std::vector<StageData> lessons, std::vector<Motif> emblems)
    : m_seed(seed), m_lessons(std::move(lessons)), m_motifs(std::move(emblems)) {
    for (const auto& family : {patternMotifs(), courseMotifs()})
        m_motifs.insert(m_motifs.end(), family.begin(), family.end());
    dealMotifs();
}

// Each stage takes the motif that has waited longest, give or take, so none follows itself closely.
void Designer::dealMotifs() {
    Dice dice({m_seed, Dealing});
    // Unused motifs count as last used 1000 stages before the start. One with its debut at stage
    // 60 so claims over 1060, or 424 for a picture, against at most 118 for one already dealt.
    std::vector<int> lastUse(m_motifs.size(), -stageCount);
    m_deal.resize(m_lessons.size());
    for (int number = static_cast<int>(m_lessons.size()) + 1; number <= stageCount; ++number) {
        std::vector<double> claims;
        for (std::size_t i = 0; i < m_motifs.size(); ++i) {
            // A picture that has waited 50 stages claims 20 to 40, as much as another motif after
            // 20.
            const double wait =
                (number - lastUse[i]) * (1 + dice.fraction()) / (m_motifs[i].isPicture ? 2.5 : 1);
            claims.push_back(number >= m_motifs[i].debut ? wait : -1);
        }
        m_deal.push_back(static_cast<int>(std::ranges::max_element(claims) - claims.begin()));
        lastUse[m_deal.back()] = number;
    }
}

const Motif& Designer::motifFor(int number, int attempt) const {
    const int round = attempt / attemptsPerMotif;
    if (round == 0)
        return m_motifs[m_deal[number - 1]];
    constexpr int neighbourhood = 8;
    // The window covers the stages from eight before to eight after, cut off at both ends of the
    // deal. The loop below ends only if some motif past its debut is missing from it.
    const auto first = m_deal.begin() + std::max(number - 1 - neighbourhood, 0);
    const auto last = m_deal.begin() + std::min(number + neighbourhood, stageCount);
    Dice dice({m_seed, Dealing, number, round});
    for (;;) {
        const int index = dice.between(0, static_cast<int>(m_motifs.size()) - 1);
        if (number >= m_motifs[index].debut && std::find(first, last, index) == last)
            return m_motifs[index];
    }
}

std::optional<BuiltStage> Designer::solve(int number, const StageData& stage, std::string motif,
                                          int effort) const {
    const auto shots = findSolution(stage, effort);
    if (!shots)
        return std::nullopt;
    // These dice are apart from those that tuned the lives, so a lucky run there does not carry
    // over into the reported rate.
    Dice dice({m_seed, Measuring, number});
    const double clearRate = measureClearRate(stage, measuringGames, dice);
    if (clearRate < lowestClearRate)
        return std::nullopt;
    return BuiltStage{number, stage, {*shots}, std::move(motif), clearRate};
}

std::optional<BuiltStage> Designer::attempt(int number, int attempt,
                                            const std::function<bool(const StageData&)>& isTaken) const {
    if (isLesson(number))
        return solve(number, m_lessons[number - 1], lessonMotif, lessonSearchEffort);

    // The brief changes every ten attempts and the motif every thirty, so a motif is tried with
    // three briefs before it gives way.
    Dice briefDice({m_seed, Briefing, number, attempt / (attemptsPerMotif / 3)});
    Brief brief = briefFor(number, briefDice);
    const Motif& motif = motifFor(number, attempt);
    if (motif.isPicture && !brief.breakableBlocks)
        brief.solidBlocks = true;
    Dice dice({m_seed, Drawing, number, attempt});
    for (int sketches = 0; sketches < sketchesPerAttempt; ++sketches) {
        auto stage = sketchStage(motif, brief, dice);
        if (!stage || isTaken(*stage))
            continue;
        // A sound sketch that cannot be tuned ends the attempt, because the games cost far more
        // than another sketch.
        const auto lives = tuneLives(*stage, brief.clearRate, clearRateTolerance, dice);
        if (!lives)
            return std::nullopt;
        stage->m_life = *lives;
        return solve(number, *stage, motif.name, searchEffort);
    }
    return std::nullopt;
}

} // namespace stages
