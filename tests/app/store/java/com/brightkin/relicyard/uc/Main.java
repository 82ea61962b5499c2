package com.brightkin.relicyard.uc;

import android.app.Activity;
import com.brightkin.relicyard.bridge.GameMessages;
import com.brightkin.relicyard.testing.CallLog;

/** Test double of the UC game store kit's class. */
public final class Main {
  private Main() {}

  /** What the exit dialog answers at once; null keeps the dialog open (no answer). */
  public static String exitAnswer;

  public static void SDKInit() {
    CallLog.kitCall("uc.SDKInit");
  }

  public static void SDKExit(Activity activity) {
    CallLog.kitCall("uc.SDKExit", activity);
    if (exitAnswer != null) GameMessages.send("ExitState", exitAnswer);
  }
}
