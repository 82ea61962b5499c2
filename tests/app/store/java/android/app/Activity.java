package android.app;

import com.brightkin.relicyard.testing.CallLog;

/** Test double of the running activity: runOnUiThread runs the runnable at once, marked as the UI thread. */
public class Activity {
  private static boolean onUiThread;

  public static boolean onUiThread() {
    return onUiThread;
  }

  public void runOnUiThread(Runnable action) {
    CallLog.add("runOnUiThread");
    boolean outer = onUiThread;
    onUiThread = true;
    try {
      action.run();
    } finally {
      onUiThread = outer;
    }
  }
}
