#ifndef GEOMETRY_ANGLES_H
#define GEOMETRY_ANGLES_H

// Free functions over angles. Every angle in the player is a double in
// degrees; radians appear only inside these functions. They are pure and
// never fail: inputs outside a function's domain are clamped to the nearest
// meaningful result instead of producing a domain error.

constexpr double Pi = 3.141592653589793;

// 1 for positive x, -1 otherwise (zero counts as negative).
int sign(double x);
// a when a > b, else b (so equal values give the second argument).
double max(double a, double b);
// a when b > a, else b (so equal values give the second argument).
double min(double a, double b);

double Rad2Deg(double x);
double Deg2Rad(double x);

double cosDeg(double ang);
double sinDeg(double ang);
double tanDeg(double ang);
double atanDeg(double x);
// 0 when both |y| and |x| are below 0.0001, so that the direction of a
// vanishing vector is a fixed value instead of rounding noise.
double atan2Deg(double y, double x);
// Arguments beyond [-1, 1] give the end value of the range.
double acosDeg(double x);
double asinDeg(double x);

// Whether ang lies in the interval read counter-clockwise from angMin to
// angMax. Inputs are expected in [-360, 360). An ordinary interval excludes
// its bounds; an interval that wraps through 0/360 includes them.
bool isAngInInterval(double ang, double angMin, double angMax);
// The direction of the mean of the two unit vectors; 0 for opposite angles.
double getBisectorTwoAngles(double ang1, double ang2);

#endif
