#pragma once

/// In the first frames after a hint pause, thawed bodies meet anew whatever they were already touching.
bool JustUnpaused();
