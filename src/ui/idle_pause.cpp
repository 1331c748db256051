/*
 * Compares the time since the last input with two strict thresholds, 0.1 and 1.0 seconds.
 */
#include "ui/idle_pause.h"

IdleDecision DecideIdle(double now, double& last_activity, bool pointer_present, bool key_came) {
  if (pointer_present || key_came) last_activity = now;
  IdleDecision decision;
  decision.pause = now - last_activity > 1.0;
  decision.check_clipboard = now - last_activity > 0.1;
  return decision;
}
