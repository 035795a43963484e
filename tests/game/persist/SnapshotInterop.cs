// The level snapshot classes as the .NET side knows them, and a small program that writes
// sample snapshots with the platform's binary formatter and prints the ones it reads.
// Compiled to TrioHeap.exe, so that its assembly is the library the game's snapshots name.
//   TrioHeap.exe write plain|shared|playable FILE   writes a sample snapshot
//   TrioHeap.exe dump FILE                 prints a snapshot, one line per value
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public struct SerializableVector3 {
  public float x;
  public float y;
  public float z;
  public SerializableVector3(float rX, float rY, float rZ) { x = rX; y = rY; z = rZ; }
}

[Serializable]
public class ItemInfoData {
  public string ItemId;
  public int ItemIndex;
  public SerializableVector3 Pos;
  public SerializableVector3 Rot;
}

[Serializable]
public class LevelInfoData {
  public bool IsFinish;
  public int LevelId;
  public string LevelDataId;
  public int RemainTime;
  public int CurStar;
  public int CurMatchNum;
  public List<ItemInfoData> itemLists = new List<ItemInfoData>();
  public List<ItemInfoData> SelectItemLists = new List<ItemInfoData>();
}

public static class SnapshotInterop {
  static ItemInfoData Item(string id, int index, float px, float py, float pz, float rx, float ry, float rz) {
    return new ItemInfoData { ItemId = id, ItemIndex = index, Pos = new SerializableVector3(px, py, pz),
                              Rot = new SerializableVector3(rx, ry, rz) };
  }

  // Every string a fresh object, so nothing is written twice by reference.
  static LevelInfoData Plain() {
    var level = new LevelInfoData { IsFinish = true, LevelId = 37, LevelDataId = "L" + 37, RemainTime = 184,
                                    CurStar = 12, CurMatchNum = 4 };
    for (int i = 0; i < 6; i++)
      level.itemLists.Add(Item("" + (50 + i), i * 2, i - 2.5f, 0.125f * i, -3.75f, 0f, 45f * i, -90f));
    level.SelectItemLists.Add(Item("x" + 9, 0, 1e-7f, -1e7f, 0f, 359.5f, -0.0f, 1f));
    level.SelectItemLists.Add(Item("日本" + "語", 1, float.MaxValue, float.Epsilon, -1f, 0f, 0f, 0f));
    return level;
  }

  // Literal strings shared between objects, an empty box and the extremes of the integers.
  static LevelInfoData Shared() {
    var level = new LevelInfoData { IsFinish = false, LevelId = int.MaxValue, LevelDataId = "55",
                                    RemainTime = int.MinValue, CurStar = 0, CurMatchNum = -1 };
    level.itemLists.Add(Item("55", 0, 1f, 2f, 3f, 4f, 5f, 6f));
    level.itemLists.Add(Item("55", 1, -1f, -2f, -3f, -4f, -5f, -6f));
    level.itemLists.Add(Item(null, 2, 0f, 0f, 0f, 0f, 0f, 0f));
    return level;
  }

  // A level the game can rebuild: kinds of the object table, three objects in the box.
  static LevelInfoData Playable() {
    var level = new LevelInfoData { IsFinish = true, LevelId = 12, LevelDataId = "12", RemainTime = 140,
                                    CurStar = 5, CurMatchNum = 1 };
    string[] kinds = { "4", "4", "11", "11", "11", "168", "168", "168" };
    for (int i = 0; i < kinds.Length; i++)
      level.itemLists.Add(Item(kinds[i], i, -1.5f + 0.5f * i, 0.4f, 3.5f + 0.25f * i, 0f, 30f * i, 0f));
    level.SelectItemLists.Add(Item("4", 0, 0f, 0f, 0f, 0f, 0f, 0f));
    return level;
  }

  static string Bits(float f) { return BitConverter.ToInt32(BitConverter.GetBytes(f), 0).ToString("x8"); }
  static string Vector(SerializableVector3 v) { return Bits(v.x) + " " + Bits(v.y) + " " + Bits(v.z); }

  static void DumpList(string name, List<ItemInfoData> list) {
    Console.WriteLine(name + "=" + list.Count);
    foreach (var item in list)
      Console.WriteLine((item.ItemId ?? "") + "|" + item.ItemIndex + "|" + Vector(item.Pos) + "|" + Vector(item.Rot));
  }

  static void Dump(LevelInfoData level) {
    Console.WriteLine("IsFinish=" + (level.IsFinish ? "1" : "0"));
    Console.WriteLine("LevelId=" + level.LevelId);
    Console.WriteLine("LevelDataId=" + (level.LevelDataId ?? ""));
    Console.WriteLine("RemainTime=" + level.RemainTime);
    Console.WriteLine("CurStar=" + level.CurStar);
    Console.WriteLine("CurMatchNum=" + level.CurMatchNum);
    DumpList("itemLists", level.itemLists);
    DumpList("SelectItemLists", level.SelectItemLists);
  }

  public static int Main(string[] args) {
    Console.OutputEncoding = new System.Text.UTF8Encoding(false);
    var formatter = new BinaryFormatter();
    if (args.Length == 3 && args[0] == "write") {
      LevelInfoData sample = args[1] == "plain" ? Plain() : args[1] == "playable" ? Playable() : Shared();
      using (var file = File.Create(args[2])) formatter.Serialize(file, sample);
      return 0;
    }
    if (args.Length == 2 && args[0] == "dump") {
      using (var file = File.OpenRead(args[1])) Dump((LevelInfoData)formatter.Deserialize(file));
      return 0;
    }
    Console.Error.WriteLine("usage: TrioHeap.exe write plain|shared|playable FILE | dump FILE");
    return 2;
  }
}
