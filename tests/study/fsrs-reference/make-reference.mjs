// Writes the scheduler's reference table to stdout as CSV: review sequences from a new card
// through learning, review, lapses and relearning, at varied gaps, for three desired retentions,
// with interval fuzz on and off. Each row is one review: its inputs (the sequence's previous
// row is the card before it; the first row of a sequence starts from a new card made at that
// review's time) and the card the published scheduler returns.
//
//   npm install && node make-reference.mjs > reference.csv

import { createEmptyCard, fsrs } from "ts-fsrs";

const MINUTE = 60 * 1000;
const DAY = 24 * 60 * MINUTE;
const [Again, Hard, Good, Easy] = [1, 2, 3, 4];

// A gap says when the next review happens, measured from the previous one or from the card's
// due time.
const atDue = (extraMinutes = 0) => ({ kind: "due", extraMinutes });
const after = (minutes) => ({ kind: "after", minutes });
const ofInterval = (factor) => ({ kind: "interval", factor });

function reviewTime(card, previous, gap) {
    switch (gap.kind) {
        case "due":
            return card.due.getTime() + gap.extraMinutes * MINUTE + 17_003;
        case "after":
            return previous + gap.minutes * MINUTE;
        case "interval":
            return previous + Math.round(Math.max(card.scheduled_days, 1) * gap.factor * DAY);
    }
    throw new Error(`unknown gap ${gap.kind}`);
}

// Written sequences: each step is [rating, gap before it]. The first gap is ignored.
const scripted = {
    // Through both learning steps, lapses and relearning, always on time.
    ladder: [
        [Again, after(0)], [Again, atDue()], [Hard, atDue()], [Good, atDue()], [Good, atDue()],
        [Good, atDue(30)], [Good, atDue()], [Hard, atDue()], [Again, atDue()], [Hard, atDue()],
        [Again, atDue()], [Good, atDue()], [Good, atDue()], [Easy, atDue()],
    ],
    // Straight to review, then Easy on time until the interval reaches its maximum.
    easy: [
        [Easy, after(0)], [Easy, atDue()], [Easy, atDue()], [Easy, atDue()], [Easy, atDue()],
        [Easy, atDue()], [Easy, atDue()], [Easy, atDue()], [Good, atDue()], [Again, atDue()],
        [Good, atDue()],
    ],
    // Reviews on the day of the last one, and early ones.
    sameDayAndEarly: [
        [Good, after(0)], [Good, atDue()], [Good, after(180)], [Again, after(60)],
        [Good, atDue()], [Good, ofInterval(0.4)], [Hard, ofInterval(0.5)], [Easy, after(5)],
        [Good, ofInterval(0.7)],
    ],
    // Reviews long after they were due, including a lapse after years.
    veryLate: [
        [Good, after(0)], [Good, atDue()], [Good, atDue()], [Good, ofInterval(20)],
        [Again, after(1000 * 24 * 60)], [Good, after(5 * 24 * 60)], [Hard, atDue()],
        [Easy, ofInterval(3)], [Again, ofInterval(40)], [Again, atDue()], [Hard, after(2)],
        [Good, atDue()],
    ],
    // Minutes apart but across midnight (UTC), so the calendar says a day has passed.
    midnight: [
        [Hard, after(0)], [Good, after(9)], [Good, atDue()], [Good, atDue(24 * 60 - 2)],
        [Again, after(3)], [Good, atDue()],
    ],
    // A learning card left for days before it is seen again.
    leftInLearning: [
        [Hard, after(0)], [Good, after(2 * 24 * 60)], [Again, after(3)], [Hard, atDue()],
        [Good, atDue()], [Easy, after(7 * 24 * 60)],
    ],
};

const scriptedStarts = {
    ladder: Date.UTC(2024, 2, 14, 9, 26, 53, 589),
    easy: Date.UTC(2024, 5, 1, 7, 0, 0, 1),
    sameDayAndEarly: Date.UTC(2024, 8, 30, 14, 12, 5, 250),
    veryLate: Date.UTC(2023, 0, 1, 0, 0, 0, 0),
    midnight: Date.UTC(2024, 11, 31, 23, 55, 30, 0),
    leftInLearning: Date.UTC(2025, 3, 2, 18, 40, 11, 999),
};

// Random sequences from a fixed seed, so the table is the same every time it is made.
function mulberry32(seed) {
    return () => {
        seed = (seed + 0x6d2b79f5) | 0;
        let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

function pick(random, weighted) {
    let roll = random() * weighted.reduce((sum, [weight]) => sum + weight, 0);
    for (const [weight, value] of weighted) {
        if ((roll -= weight) < 0) return value;
    }
    return weighted[weighted.length - 1][1];
}

function randomSequence(random, length) {
    const steps = [];
    for (let i = 0; i < length; i++) {
        const rating = pick(random, [[15, Again], [15, Hard], [50, Good], [20, Easy]]);
        const gap = pick(random, [
            [10, after(Math.floor(random() * 240))],
            [15, ofInterval(0.2 + random() * 0.6)],
            [45, atDue(Math.floor(random() * 600))],
            [20, ofInterval(1.5 + random() * 2)],
            [10, ofInterval(10 + random() * 30)],
        ]);
        steps.push([rating, gap]);
    }
    return steps;
}

const columns = [
    "sequence", "retention", "fuzz", "now", "rating", "retrievability", "due", "stability",
    "difficulty", "elapsed_days", "scheduled_days", "learning_steps", "reps", "lapses", "state",
    "last_review",
];
console.log(columns.join(","));

function run(name, retention, fuzz, start, steps) {
    const scheduler = fsrs({
        request_retention: retention,
        maximum_interval: 36500,
        enable_fuzz: fuzz,
        enable_short_term: true,
        learning_steps: ["1m", "10m"],
        relearning_steps: ["10m"],
    });
    let card = createEmptyCard(new Date(start));
    let now = start;
    steps.forEach(([rating, gap], index) => {
        if (index > 0) now = reviewTime(card, now, gap);
        const retrievability = scheduler.get_retrievability(card, new Date(now), false);
        card = scheduler.next(card, new Date(now), rating).card;
        console.log([
            `${name}-${retention}-${fuzz ? "fuzz" : "exact"}`, retention, fuzz ? 1 : 0, now,
            rating, retrievability, card.due.getTime(), card.stability, card.difficulty,
            card.elapsed_days, card.scheduled_days, card.learning_steps, card.reps, card.lapses,
            card.state, card.last_review.getTime(),
        ].join(","));
    });
}

const random = mulberry32(20240314);
for (const retention of [0.9, 0.8, 0.95]) {
    for (const fuzz of [true, false]) {
        for (const [name, steps] of Object.entries(scripted)) {
            run(name, retention, fuzz, scriptedStarts[name], steps);
        }
        const start = Date.UTC(2024, 0, 1) + Math.floor(random() * 365 * DAY);
        run("random", retention, fuzz, start, randomSequence(random, 16));
    }
}
