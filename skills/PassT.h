#ifndef SKILLS_PASS_T_H
#define SKILLS_PASS_T_H

// The speed a direct pass arrives with: "fast_pass_end_speed" or
// "pass_end_speed". Any other value is no pass at all.
enum PassT : int { PASS_FAST = 1, PASS_NORMAL = 2 };

#endif
