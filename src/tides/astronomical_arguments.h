// The slowly moving angles harmonic tide prediction refers every constituent to: the
// mean longitudes of the Moon, the Sun, the lunar perigee, the Moon's ascending node and
// the solar perigee, and the angles of the Moon's orbit against the equator that the
// node factors and their phase corrections come from. The formulas and constants are
// those of the national tide services' harmonic prediction (Schureman, Manual of
// Harmonic Analysis and Prediction of Tides, 1958): the obliquity is held at 23.452
// degrees and the inclination of the Moon's orbit at 5.145 degrees.
#pragma once

namespace solunex::tides {

// Mean longitudes in degrees, each in [0, 360).
struct MeanLongitudes {
  double moon = 0.0;          // s
  double sun = 0.0;           // h
  double lunarPerigee = 0.0;  // p
  double lunarNode = 0.0;     // N, the Moon's ascending node
  double solarPerigee = 0.0;  // p1
};

// The mean longitudes at an instant given in days of universal time from 1900 January
// 0.5 (Julian Date 2415020.0; negative before it). The series run in dynamical time,
// which is ahead of universal time by DynamicalTimeLead of the instant's year.
MeanLongitudes MeanLongitudesAt(double daysFrom1900);

// Seconds by which dynamical time runs ahead of universal time at a (fractional) year:
// linear between values at the decades from 1900 to 2100 (observed through 2000, the
// usual extrapolation after), held at the end values outside them.
double DynamicalTimeLead(double year);

// The Moon's orbit against the equator for a longitude of the node and of the perigee
// (degrees, any value). Every angle in degrees; all but the inclination and
// perigeeFromIntersection lie within (-30, 30).
struct OrbitAngles {
  double inclination = 0.0;  // I, of the orbit to the equator, 18.3 to 28.6
  double xi = 0.0;           // xi, the node of the orbit on the equator from the equinox
  double nu = 0.0;           // nu, the right ascension of that intersection
  double nuPrime = 0.0;      // nu', the phase correction of K1 with its sign reversed
  double twoNuSecond = 0.0;  // 2nu'', the phase correction of K2 with its sign reversed
  double perigeeFromIntersection = 0.0;  // P = p - xi, [0, 360)
};

OrbitAngles OrbitAnglesOf(double lunarNode, double lunarPerigee);

}  // namespace solunex::tides
