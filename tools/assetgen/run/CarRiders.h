#pragma once
// The heroes seated in the cars: "car/hero%dInCar_1.png" (behind the bodies of cars 1 and 3, only
// the upper body shows) and "car/hero%dInCar_2.png" (in front of the buggy, sitting with legs forward).
#include "common/AssetSink.h"

void writeCarRiders(AssetSink& sink);
// Tyres, rims, decorations, the saw blade and the exhaust sheet.
void writeCarParts(AssetSink& sink);
