package com.brightkin.relicyard.engine;

import android.app.Activity;

/** Test double of the engine's player class. */
public final class Player {
  private Player() {}

  public static Activity currentActivity = new Activity();
}
