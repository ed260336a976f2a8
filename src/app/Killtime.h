#pragma once

// The delay between two steps of a moving picture: a busy wait that counts from 0 up in steps
// of 1 until the count is greater than n. It adds 1 once for a negative n, and the whole part of
// n plus one times otherwise. It neither sleeps nor lets events run; how long it takes depends
// on the processor alone, which is why each computer measures its own AnimationSpeed
// (SpeedCalibration.h). Returns the count reached, that is how many times it added 1.
double killtime(double n);

// Seconds one count of killtime takes on this computer, measured once (a few milliseconds) and
// kept in Globvars: the pace at which the activity's glides keep each AnimationSpeed's meaning.
double killtimeSecondsPerCount();

// The pace of an animation. Each step of the old drawing was a move, a delay loop of `delay`
// counts and the drawing of the move; a step now takes the same time, and the steps due are
// drawn once per frame of the display. So every AnimationSpeed keeps the speed it was measured
// for.
//   secondsPerCount: one count of the delay loop on this computer (killtimeSecondsPerCount)
//   drawingSeconds: what one step's move and drawing cost
double secondsPerStep(double delay, double secondsPerCount, double drawingSeconds);
// The steps an animation should have made `elapsed` seconds after it began: at least one more
// than `done`, so that every frame moves it.
long stepsDue(double elapsed, double secondsPerStep, long done);

// What one step's move and drawing cost when a step was one pixel of a picture, or one twip of
// the lesson's hand or the options' speed box (fifteen of which make a pixel, so most of them
// draw nothing).
inline constexpr double kPictureStepDrawingSeconds = 0.00012;
inline constexpr double kTwipStepDrawingSeconds = 0.000008;
