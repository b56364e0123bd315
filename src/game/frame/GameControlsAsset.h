#pragma once

// The "GameControls" input asset: one map, "Player action map", with 14 actions and 18 bindings.
inline constexpr const char* kGameControlsJson = R"json({
    "name": "GameControls",
    "maps": [
        {
            "name": "Player action map",
            "actions": [
                {"name": "TurnCameraRight", "type": "Button", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "TurnCameraLeft", "type": "Button", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "ZoomCameraMouse", "type": "PassThrough", "expectedControlType": "Axis", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "ZoomCameraUp", "type": "Button", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "ZoomCameraDown", "type": "Button", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Action", "type": "Button", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "RotatePlayerMouse", "type": "Button", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "RotatePlayerRight", "type": "Button", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "RotatePlayerLeft", "type": "Button", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "TouchPosition", "type": "PassThrough", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "FirstFingerPosition", "type": "Value", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
                {"name": "SecondFingerPosition", "type": "Value", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
                {"name": "SecondTouchContact", "type": "Button", "expectedControlType": "Button", "processors": "", "interactions": "Press", "initialStateCheck": false},
                {"name": "FirstTouchContact", "type": "Button", "expectedControlType": "Button", "processors": "", "interactions": "Press", "initialStateCheck": false}
            ],
            "bindings": [
                {"name": "", "path": "<Gamepad>/rightShoulder", "interactions": "", "processors": "", "groups": "", "action": "TurnCameraRight", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Keyboard>/d", "interactions": "", "processors": "", "groups": "", "action": "TurnCameraRight", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Gamepad>/leftShoulder", "interactions": "", "processors": "", "groups": "", "action": "TurnCameraLeft", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Keyboard>/a", "interactions": "", "processors": "", "groups": "", "action": "TurnCameraLeft", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Mouse>/leftButton", "interactions": "", "processors": "", "groups": "", "action": "Action", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Gamepad>/buttonNorth", "interactions": "", "processors": "", "groups": "", "action": "Action", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Mouse>/rightButton", "interactions": "", "processors": "", "groups": "", "action": "RotatePlayerMouse", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Gamepad>/leftTrigger", "interactions": "", "processors": "", "groups": "", "action": "ZoomCameraDown", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Mouse>/scroll/y", "interactions": "", "processors": "", "groups": "", "action": "ZoomCameraMouse", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Gamepad>/rightTrigger", "interactions": "", "processors": "", "groups": "", "action": "ZoomCameraUp", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Gamepad>/dpad/right", "interactions": "", "processors": "", "groups": "", "action": "RotatePlayerRight", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Gamepad>/dpad/left", "interactions": "", "processors": "", "groups": "", "action": "RotatePlayerLeft", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Touchscreen>/position", "interactions": "", "processors": "", "groups": "", "action": "TouchPosition", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Mouse>/position", "interactions": "", "processors": "", "groups": "", "action": "TouchPosition", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Touchscreen>/touch0/position", "interactions": "", "processors": "", "groups": "", "action": "FirstFingerPosition", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Touchscreen>/touch1/position", "interactions": "", "processors": "", "groups": "", "action": "SecondFingerPosition", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Touchscreen>/touch1/press", "interactions": "", "processors": "", "groups": "", "action": "SecondTouchContact", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "path": "<Touchscreen>/touch0/press", "interactions": "", "processors": "", "groups": "", "action": "FirstTouchContact", "isComposite": false, "isPartOfComposite": false}
            ]
        }
    ],
    "controlSchemes": []
})json";
