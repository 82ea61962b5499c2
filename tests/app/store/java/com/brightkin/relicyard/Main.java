package com.brightkin.relicyard;

import android.app.Activity;
import com.brightkin.relicyard.testing.CallLog;

/** Test double of the Huawei Mobile Services kit's class. */
public final class Main {
  private Main() {}

  public static void SDKInit(Activity activity) {
    CallLog.kitCall("hms.SDKInit", activity);
  }

  public static void Connect(Activity activity) {
    CallLog.kitCall("hms.Connect", activity);
  }

  public static void CheckUpdate(Activity activity) {
    CallLog.kitCall("hms.CheckUpdate", activity);
  }

  public static void SDKUninit() {
    CallLog.kitCall("hms.SDKUninit");
  }
}
