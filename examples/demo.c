/* One array through two accuracy classes of Exp. Its last element overflows. */
#include <stdio.h>
#include <zorvm.h>

enum { kCount = 5 };

int main(void) {
  const LibVersion* version = zorvmGetLibVersion();
  const float x[kCount] = {-1.0f, 0.0f, 1.0f, 10.0f, 100.0f};
  float quick[kCount];
  float full[kCount];

  const VmStatus quickStatus = zorsExp_32f_A11(x, quick, kCount);
  const VmStatus fullStatus = zorsExp_32f_A24(x, full, kCount);
  if (quickStatus < 0 || fullStatus < 0) return 1; /* refused: nothing was written */

  printf("zorvm %s\n\n%8s %16s %16s\n", version->versionText, "x", "Exp_32f_A11", "Exp_32f_A24");
  for (int i = 0; i < kCount; ++i) printf("%8g %16.9g %16.9g\n", x[i], quick[i], full[i]);
  if (fullStatus == StatusOverflow) printf("\nStatusOverflow: a warning, so every element was computed.\n");
  return 0;
}
