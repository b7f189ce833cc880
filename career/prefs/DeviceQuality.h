#pragma once

/// The quality level that a first start picks, by the size of the device's memory.
int qualityForThisDevice();
